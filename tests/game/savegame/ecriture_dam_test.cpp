#include "game/savegame/cp1252.h"
#include "game/savegame/ecriture_dam.h"
#include "game/savegame/lecture_dam.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The fixtures come from a generator of their own (tools/fixtures.py): the writer must give
// back their bytes exactly, and reading what it writes must give back the game.
TEST(EcritureDam, RedonneLesOctetsDesParties) {
    for (const char* nom : {"depart.dam",
                            "milieu.dam",
                            "milieu_dessin.dam",
                            "dame_contre_pion.dam",
                            "gagnee.dam",
                            "joueur_bloque.dam"}) {
        SCOPED_TRACE(nom);
        const std::string octets = LireOctets(Fixture(nom));
        const ResultatLecture lue = LirePartie(octets);
        ASSERT_TRUE(std::holds_alternative<PartieSauvegardee>(lue));
        const std::string ecrite = TexteDam(std::get<PartieSauvegardee>(lue));
        EXPECT_EQ(ecrite, octets);
        EXPECT_EQ(LirePartie(ecrite), lue);
    }
}

// Every cell code the game plays with, marks included, and everything else of the game.
TEST(EcritureDam, ToutCeQuiEstEcritSeRelit) {
    PartieSauvegardee partie;
    for (int carre = 0; carre < NbCases; ++carre) {
        const bool foncee = (carre % 10 + carre / 10) % 2 == 1;
        const std::uint8_t codes[] = {
            Vide, PionJoueur, PionOrdi, DameJoueur, DameOrdi, CaseQuittee};
        partie.Plateau[carre] = foncee ? codes[carre / 2 % 6] : HorsJeu;
    }
    partie.Message = "Vous pouvez sauter de nouveau !";
    partie.TasJoueur = 20;
    partie.TasOrdi = 7;
    partie.CouleurInverse = true;
    partie.Niveau = 3;
    EXPECT_EQ(LirePartie(TexteDam(partie)), ResultatLecture(partie));
}

TEST(EcritureDam, LesCaracteresDuJeuEnWindows1252) {
    struct Cas {
        const char* utf8;
        const char* cp1252;
    } cas[] = {
        {"C'est à vous de jouer...", "C'est \xE0 vous de jouer..."},
        {"© € œ Ÿ", "\xA9 \x80 \x9C \x9F"},
        {"日本 🙂", "?? ?"}, // not in the code page
        {"a\xC3", "a?"},         // cut in the middle of a character
        {"\xC0\x8A", "?"},       // a line end written the long way is no line end
        {"\xFF\xFE", "??"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Utf8VersCp1252(c.utf8), c.cp1252) << c.utf8;
        // What the code page holds comes back as it was.
        if (std::string(c.cp1252).find('?') == std::string::npos) {
            EXPECT_EQ(Cp1252VersUtf8(c.cp1252), c.utf8);
        }
    }
}

} // namespace
