#include "platform/fenetre_qt.h"
#include "platform/qt/magasin_qsettings.h"

#include "support/application_gui.h"
#include "support/fifo.h"

#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

namespace {

// The store reads back texts only: a list, or a number stored by another program, is no
// text and falls back like a missing value.
TEST(MagasinQSettings, SeulUnTexteSeLit) {
    AssurerApplicationGui();
    EffacerReglages();
    {
        QSettings reglages("Brenvik", "Quadrelle v.2");
        reglages.setValue("Ecran", "Bois foncé");
        reglages.setValue("Damier", QStringList{"Uni", "Marbre"});
        reglages.setValue("Vitesse", 2);
    }
    MagasinQSettings magasin;
    ASSERT_TRUE(magasin.Ouvrir());
    EXPECT_EQ(magasin.Lire("Ecran"), std::optional<std::string>("Bois foncé"));
    EXPECT_EQ(magasin.Lire("Damier"), std::nullopt);
    EXPECT_EQ(magasin.Lire("Niveau"), std::nullopt);
    magasin.Ecrire("Niveau", "3");
    magasin.Fermer();
    EXPECT_EQ(QSettings("Brenvik", "Quadrelle v.2").value("Niveau").toString(), QString("3"));
    EffacerReglages();
}

// Opens the store, failing rather than hang on a FIFO.
bool OuvrirSansAttendre(MagasinQSettings& magasin, const std::filesystem::path& fifo) {
    return SansAttendreLaFifo(fifo, [&] { return magasin.Ouvrir(); });
}

// A settings file that is no regular file is set aside, never waited on: the player is told
// once, the defaults are used, and the file is left as it was, nothing written over it.
TEST(MagasinQSettings, UnFichierQuiNEstPasOrdinaireEstLaisse) {
    AssurerApplicationGui();
    EffacerReglages();
    const std::filesystem::path config =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    const struct {
        const char* quoi;
        std::filesystem::path chemin;
        std::function<void(const std::filesystem::path&)> faire;
    } cas[] = {
        {"a FIFO as the game's file",
         config / "Brenvik/Quadrelle v.2.conf",
         [](const auto& chemin) { ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0); }},
        {"a FIFO as the maker's file",
         config / "Brenvik.conf",
         [](const auto& chemin) { ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0); }},
        {"a folder as the game's file",
         config / "Brenvik/Quadrelle v.2.conf",
         [](const auto& chemin) { std::filesystem::create_directory(chemin); }},
    };
    std::filesystem::create_directories(config / "Brenvik");
    for (const auto& c : cas) {
        std::filesystem::remove(c.chemin);
        c.faire(c.chemin);
        const auto type = std::filesystem::status(c.chemin).type();
        std::vector<std::string> messages;
        MagasinQSettings magasin([&](const std::string& message) { messages.push_back(message); });
        EXPECT_FALSE(OuvrirSansAttendre(magasin, c.chemin)) << c.quoi;
        EXPECT_FALSE(OuvrirSansAttendre(magasin, c.chemin)) << c.quoi;
        magasin.Ecrire("Niveau", "3");
        EXPECT_EQ(magasin.Lire("Niveau"), std::nullopt) << c.quoi;
        EXPECT_FALSE(magasin.Fermer()) << c.quoi;
        ASSERT_EQ(messages.size(), 1u) << c.quoi;
        EXPECT_EQ(messages[0],
                  "Le fichier des réglages « " + c.chemin.string() +
                      " » n'est pas un fichier ordinaire : le jeu le laisse tel quel et prend "
                      "ses réglages par défaut, qui ne seront pas enregistrés.")
            << c.quoi;
        EXPECT_EQ(std::filesystem::status(c.chemin).type(), type) << c.quoi;
        std::filesystem::remove(c.chemin);
    }
}

} // namespace
