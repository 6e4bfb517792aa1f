#include "game/langue.h"

#include "support/jeu_test.h"

#include <cctype>

#include <gtest/gtest.h>

namespace {

TEST(Langue, LeChoixGardeVientAvantLaLangueDuSysteme) {
    struct Cas {
        const char* choix;
        TLangueSysteme systeme;
        bool anglais;
    };
    const Cas cas[] = {
        {"", {}, false},
        {"", {nullptr, nullptr, nullptr, "C.UTF-8"}, false},
        {"", {"en", nullptr, nullptr, "C.UTF-8"}, true},
        {"", {"en_GB:fr", nullptr, nullptr, "fr_FR.UTF-8"}, true},
        {"", {"fr:en", nullptr, nullptr, "en_US.UTF-8"}, false},
        {"", {"en", nullptr, nullptr, "C"}, false}, // LANGUAGE is not read in the C locale
        {"", {"", nullptr, nullptr, "en_US.UTF-8"}, true},
        {"", {nullptr, "fr_FR.UTF-8", nullptr, "en_US.UTF-8"}, false},
        {"", {nullptr, nullptr, "en_IE.UTF-8", "fr_FR.UTF-8"}, true},
        {"", {nullptr, nullptr, nullptr, "de_DE.UTF-8"}, false},
        {"", {nullptr, nullptr, nullptr, "eno"}, false},
        {"systeme", {"en", nullptr, nullptr, nullptr}, true},
        {"en", {nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, true},
        {"fr", {"en", nullptr, nullptr, "en_US.UTF-8"}, false},
        {"klingon", {nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EnAnglais(c.choix, c.systeme), c.anglais)
            << "choix « " << c.choix << " », LANGUAGE « "
            << (c.systeme.language ? c.systeme.language : "-") << " »";
}

std::string EnMajuscules(const char* texte) {
    std::string t = texte;
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

using LangueDuJeu = JeuTest;

// The composed texts translate their parts; without a translator they stay French.
TEST_F(LangueDuJeu, LesTextesComposesPassentParLeTraducteur) {
    InstallerTraducteur(EnMajuscules);
    jeu.Cliquer(jeu.Menuniveau2);
    InstallerTraducteur(nullptr);
    EXPECT_EQ(jeu.PanelNiveau.Caption, "DIFFICULTé = NIVEAU 2");
    EXPECT_EQ(Traduire("Niveau 1"), "Niveau 1");
}

// A new language is kept for the next start, and the box says so; the same one says nothing.
TEST_F(LangueDuJeu, ChangerDeLangueLeDitDansUneBoite) {
    jeu.Cliquer(jeu.MenuLangueSysteme);
    EXPECT_TRUE(TextesBoites().empty());
    jeu.Cliquer(jeu.MenuLangueAnglais);
    EXPECT_EQ(
        TextesBoites(),
        std::vector<std::string>{"La langue choisie sera celle du jeu au prochain démarrage."});
    EXPECT_TRUE(jeu.MenuLangueAnglais.Checked);
    EXPECT_FALSE(jeu.MenuLangueSysteme.Checked);
    EXPECT_FALSE(jeu.MenuLangueFrancais.Checked);
}

} // namespace
