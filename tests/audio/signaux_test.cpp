#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The window has opened its audio once the board is drawn; Ctrl+C or a kill must still stop
// the game as they stop any program, not turn into messages that the audio library keeps.
TEST(Signaux, LeJeuAvecSonSonArretSurCtrlCOuKill) {
    const QString programme = qEnvironmentVariable("QUADRELLE_EXE");
    ASSERT_FALSE(programme.isEmpty()) << "QUADRELLE_EXE names the program under test";
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert("QUADRELLE_CHRONO", "1");
        QProcess jeu;
        jeu.setProcessEnvironment(environnement);
        jeu.setReadChannel(QProcess::StandardError);
        jeu.start(programme, {});
        QByteArray erreurs;
        while (!erreurs.contains("Premier dessin") && jeu.waitForReadyRead(20000))
            erreurs += jeu.readAllStandardError();
        ASSERT_TRUE(erreurs.contains("Premier dessin")) << erreurs.toStdString();
        ::kill(static_cast<pid_t>(jeu.processId()), signal);
        const bool arrete = jeu.waitForFinished(10000);
        if (!arrete) jeu.kill();
        ASSERT_TRUE(arrete);
        EXPECT_EQ(jeu.exitStatus(), QProcess::CrashExit) << "ended by the signal";
    }
}

} // namespace
