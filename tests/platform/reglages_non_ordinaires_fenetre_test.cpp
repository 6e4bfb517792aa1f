#include "platform/fenetre_qt.h"

#include "platform/qt/traduction.h"
#include "rules/traduisible.h"
#include "support/application_gui.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// While it lives, a FIFO as the game's settings file; should the window wait on it, it is
// opened for writing after a while, which lets the window go on and the test fail.
class FifoDesReglages {
public:
    FifoDesReglages() {
        std::filesystem::create_directories(chemin.parent_path());
        EXPECT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
        debloqueur_ = std::thread([this] {
            for (int k = 0; k < 200 && !fini_; ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            while (!fini_) {
                const int fd = ::open(chemin.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~FifoDesReglages() {
        fini_ = true;
        debloqueur_.join();
        std::filesystem::remove(chemin);
    }
    bool EstToujoursLa() const { return std::filesystem::is_fifo(chemin); }

    const std::filesystem::path chemin =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
        "/Brenvik/Quadrelle v.2.conf";

private:
    std::atomic<bool> fini_ = false;
    std::thread debloqueur_;
};

// The window opens with a FIFO as its settings file: a box of the game's says the file is
// left as it is, in the window's language, and the first game begins with the defaults.
TEST(ReglagesNonOrdinaires, LaFenetreSOuvreEtDitQuElleLaisseLeFichier) {
    AssurerApplicationGui();
    const struct {
        bool anglais;
        const char* titre;
        const char* debut;
    } cas[] = {
        {false, "Avertissement", "Le fichier des réglages « "},
        {true, "Warning", "The settings file “"},
    };
    for (const auto& c : cas) {
        GardeBoites gardien;
        EffacerReglages();
        QTranslator traducteur;
        if (c.anglais) {
            ASSERT_TRUE(TraduireEnAnglais(traducteur));
        }
        {
            const FifoDesReglages fifo;
            Repondeur repondeur({"OK"});
            auto fenetre = std::make_unique<FenetreJeu>();
            fenetre->show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->Jeu().TourJoueur; }));
            ASSERT_EQ(repondeur.vues.size(), 1u) << c.titre;
            EXPECT_EQ(repondeur.vues[0].titre, QString(c.titre));
            EXPECT_TRUE(repondeur.vues[0].texte.startsWith(QString(c.debut) +
                                                           QString::fromStdString(fifo.chemin)))
                << repondeur.vues[0].texte.toStdString();
            fenetre.reset();
            EXPECT_TRUE(fifo.EstToujoursLa()) << c.titre;
        }
        if (c.anglais) {
            QCoreApplication::removeTranslator(&traducteur);
            InstallerTraducteur(nullptr);
            QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        }
        EffacerReglages();
    }
}

} // namespace
