#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Started where no screen can be reached, the game says so in French and stops with
// status 1, rather than letting Qt abort.
TEST(SansEcran, LeJeuLeDitEtSArrete) {
    const QString programme = qEnvironmentVariable("QUADRELLE_EXE");
    ASSERT_FALSE(programme.isEmpty()) << "QUADRELLE_EXE names the program under test";
    struct Cas {
        const char* quoi;
        const char* affichage; // nullptr: none at all
    };
    for (const Cas& c :
         {Cas{"no display at all", nullptr}, Cas{"a display nobody serves", ":97"}}) {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        for (const char* nom : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environnement.remove(nom);
        if (c.affichage != nullptr) environnement.insert("DISPLAY", c.affichage);
        QProcess jeu;
        jeu.setProcessEnvironment(environnement);
        jeu.start(programme, {});
        ASSERT_TRUE(jeu.waitForFinished(20000)) << c.quoi;
        EXPECT_EQ(jeu.exitStatus(), QProcess::NormalExit) << c.quoi;
        EXPECT_EQ(jeu.exitCode(), 1) << c.quoi;
        EXPECT_TRUE(jeu.readAllStandardOutput().isEmpty()) << c.quoi;
        const QString erreurs = QString::fromUtf8(jeu.readAllStandardError());
        EXPECT_TRUE(erreurs.contains("Quadrelle a besoin d'un écran graphique")) << c.quoi;
        EXPECT_TRUE(erreurs.contains("quadrelle analyse")) << c.quoi;
    }
}

} // namespace
