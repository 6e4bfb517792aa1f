/*
 * Checks the endgame tables against endings whose value is settled. Each position is judged for
 * the side to move, then each move the judgement offers is played on a copy, and the position it
 * leads to must have the opposite value for the other side.
 */
#include "endgames/coups.h"
#include "rules/outils.h"

namespace {

// Endings whose value is known from the books or from a short count, against the tables the
// program comes with; and each move said to keep the value does.
TEST(FinalesConnues, LesValeursDesLivres) {
    struct Cas {
        const char* quoi;
        const char* fen;
        Finales::Valeur valeur;
    } cas[] = {
        {"two kings against one: a draw", "W:WK46,K37:BK3", Finales::Valeur::Nulle},
        {"the same, the lone king to move", "B:WK46,K37:BK3", Finales::Valeur::Nulle},
        {"three kings against a lone king holding the long diagonal",
         "W:WK1,K2,K3:BK46",
         Finales::Valeur::Nulle},
        {"three kings on the long diagonal against one: still a draw on this board",
         "W:WK46,K37,K28:BK3",
         Finales::Valeur::Nulle},
        {"a king along the long diagonal takes the last piece",
         "W:WK10,K20,K30:BK41",
         Finales::Valeur::Gain},
        {"a king shuts in the last man", "W:WK46:B5", Finales::Valeur::Gain},
        {"a man and a king against two men", "W:W28,K50:B12,13", Finales::Valeur::Gain},
        {"the last man cannot move: lost", "W:W46:B37,41", Finales::Valeur::Perte},
    };
    const Finales::Tables& tables = Finales::TablesCommunes();
    ASSERT_TRUE(tables.Messages().empty());
    for (const Cas& c : cas) {
        const Dames::Position position = Fen(c.fen);
        const auto jugement = Finales::Juger(position, tables);
        ASSERT_TRUE(jugement) << c.quoi;
        EXPECT_EQ(jugement->valeur, c.valeur) << c.quoi;
        // A lost side may have no move to offer: the man on 46 is blocked by 41, and 37 behind it
        // stops the capture. So an empty list is refused only for a win or a draw.
        if (c.valeur != Finales::Valeur::Perte) {
            EXPECT_FALSE(jugement->coups.empty()) << c.quoi;
        }
        for (const Dames::Coup& coup : jugement->coups) {
            Dames::Position apres = position;
            apres.Jouer(coup);
            // After Jouer the opponent is to move. If its last piece was just taken, as when K10
            // captures K41, there is nothing to look up and its loss is stated here.
            const auto suite =
                apres.De(apres.trait) ? tables.Sonder(apres) : Finales::Valeur::Perte;
            EXPECT_EQ(suite, Finales::Oppose(c.valeur)) << c.quoi;
        }
    }
    EXPECT_FALSE(tables.Sonder(Dames::PositionDeDepart()));
}

} // namespace
