/*
 * Checks the conversion of a PDN game into a saved game, from FEN and player tags to board,
 * colours, piles and level. Each row is converted by PartieImportee, compared field by field, then
 * written as .dam text and read back, so a conversion that the saved-game format could not hold
 * would fail too.
 */
#include "game/board/passerelle.h"
#include "game/pdn/import.h"
#include "game/savegame/ecriture_dam.h"
#include "game/savegame/lecture_dam.h"
#include "rules/outils.h"

#include <gtest/gtest.h>

namespace {

// A game's final position as a saved game: the player has the side to move, the piles hold
// what each side lacks of twenty (a king counting two, never below nothing), and the level is
// the named computer's.
TEST(Import, LaPositionFinaleDevientUnePartieSauvegardee) {
    // The piles are twenty less the side's worth. In "kings count two", White has 2 + 1 = 3,
    // leaving 17, and Black 1 + 1 + 2 = 4, leaving 16. In "more than twenty men's worth", White
    // has 10 + 2 × 10 = 30, so its pile stops at 0. The level is read from the tag of the side
    // that is not to move, and is 1 when that tag names no known level.
    struct Cas {
        const char* quoi;
        const char* fen;
        std::vector<Dames::Etiquette> etiquettes;
        bool couleurInverse;
        int tasJoueur, tasOrdi, niveau;
    } cas[] = {
        {"the opening, White to move", "W:W31-50:B1-20", {}, false, 0, 0, 1},
        {"Black to move: the player has Black", "B:W31-50:B1-20", {}, true, 0, 0, 1},
        {"kings count two", "W:WK46,31:B1,2,K3", {}, false, 17, 16, 1},
        {"more than twenty men's worth", "B:W11-20,K21-30:B31,32", {}, true, 18, 0, 1},
        {"the computer named on the other side",
         "B:W31:B1",
         {{"White", "Quadrelle niveau 3"}, {"Black", "Joueur"}},
         true,
         19,
         19,
         3},
        {"a computer named on the side to move plays nothing",
         "W:W31:B1",
         {{"White", "Quadrelle niveau 3"}},
         false,
         19,
         19,
         1},
        {"the expert", "W:W31:B1", {{"Black", "Quadrelle niveau 4"}}, false, 19, 19, 4},
        {"named by the English window",
         "W:W31:B1",
         {{"Black", "Quadrelle level 2"}},
         false,
         19,
         19,
         2},
        {"no such level", "W:W31:B1", {{"Black", "Quadrelle niveau 5"}}, false, 19, 19, 1},
    };
    for (const Cas& c : cas) {
        Dames::Partie partie;
        // No moves are added, so the starting position is also the final one that gets imported.
        partie.depart = Fen(c.fen);
        partie.etiquettes = c.etiquettes;
        const PartieSauvegardee sauvegarde = PartieImportee(partie);
        EXPECT_EQ(sauvegarde.CouleurInverse, c.couleurInverse) << c.quoi;
        EXPECT_EQ(sauvegarde.Plateau, Dames::PlateauDeLaPosition(partie.depart, c.couleurInverse))
            << c.quoi;
        EXPECT_EQ(sauvegarde.TasJoueur, c.tasJoueur) << c.quoi;
        EXPECT_EQ(sauvegarde.TasOrdi, c.tasOrdi) << c.quoi;
        EXPECT_EQ(sauvegarde.Niveau, c.niveau) << c.quoi;
        const auto relue = LirePartie(TexteDam(sauvegarde));
        // This must stop the test on failure, since std::get on the next line would throw if the
        // reader had returned an error.
        ASSERT_TRUE(std::holds_alternative<PartieSauvegardee>(relue)) << c.quoi;
        EXPECT_EQ(std::get<PartieSauvegardee>(relue), sauvegarde) << c.quoi;
    }
}

} // namespace
