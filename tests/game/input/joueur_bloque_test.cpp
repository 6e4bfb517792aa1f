/*
 * Starts the player's turn in positions where little or nothing can move, and checks whether the
 * game is declared lost at once. Commencer does all the work; the boxes and the closed window show
 * the result.
 */
#include "game/input/saisie.h"

namespace {

using JoueurBloque = Saisie;

const std::string TextePerdu = "Vous avez perdu :-(\nVoulez vous rejouer ?";

// A player who still has pieces but none that can move loses when the turn begins.
TEST_F(JoueurBloque, LeTourCommenceOuLaPartieEstPerdue) {
    // A capture in any direction saves the player. The man on 10 is stuck behind 1, but adding a
    // computer man on 21 lets it jump to 32; the king on 10 loses because 32 is occupied too.
    struct Cas {
        const char* raison;
        Cases pieces;
        bool perdue;
    } cas[] = {
        {"a man whose only step is taken and cannot be jumped",
         {{10, PionJoueur}, {1, PionOrdi}},
         true},
        {"the same man can take backwards",
         {{10, PionJoueur}, {1, PionOrdi}, {21, PionOrdi}},
         false},
        {"men held by their own men and by the far row",
         {{21, PionJoueur}, {12, PionJoueur}, {10, PionJoueur}, {3, PionOrdi}, {1, PionOrdi}},
         true},
        {"a man on the far row, not yet crowned", {{3, PionJoueur}}, true},
        {"a man on the far row whose backward jump is blocked",
         {{1, PionJoueur}, {12, PionOrdi}, {23, PionOrdi}},
         true},
        {"the same man with the square behind free", {{1, PionJoueur}, {12, PionOrdi}}, false},
        {"a king hemmed in without a capture",
         {{10, DameJoueur}, {1, PionOrdi}, {21, PionOrdi}, {32, PionOrdi}},
         true},
        {"a king with one step backwards", {{1, DameJoueur}, {10, PionJoueur}}, false},
        {"no piece left though the pile says otherwise", {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.raison);
        // Non declines the new game offered by the box, after which the window must close.
        plateforme.reponses = {Reponse::Non, Reponse::Oui};
        Commencer(c.pieces);
        if (c.perdue) {
            ASSERT_FALSE(plateforme.boites.empty());
            EXPECT_EQ(plateforme.boites[0].texte, TextePerdu);
            EXPECT_TRUE(plateforme.fenetreFermee);
        } else {
            EXPECT_TRUE(plateforme.boites.empty());
            EXPECT_TRUE(jeu.TourJoueur);
        }
        // The form is shared by the cases, so a closed state must not reach the next one.
        plateforme.fenetreFermee = false;
        jeu.Fermee = false;
    }
}

} // namespace
