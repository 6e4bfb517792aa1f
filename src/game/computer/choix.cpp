#include "game/feuille_damier.h"

// Picks the move from NotesCoups by the level's rule, visiting square by square and direction
// by direction. Levels 2 and 3 take the first best entry above -10. Level 1 takes the last
// entry above 50; without any capture it walks down from -10 and stops once at -50 or below,
// which lands on a square without a piece and leaves the move to the fallback.
void TFeuilleDamier::ChoisirCoup() {
    std::int32_t meilleure = -10;
    CaseChoisie = 0;
    DirectionChoisie = 0;
    for (int p = PremiereCase; p <= DerniereCase; ++p) {
        for (int c = 1; c <= 4; ++c) {
            const std::int32_t note = NotesCoups[p][c];
            const bool choisie =
                Niveau == 1 ? note > 50 || (!PriseTrouvee && note < meilleure && meilleure > -50)
                            : note > meilleure;
            if (!choisie) continue;
            meilleure = note;
            CaseChoisie = static_cast<std::uint8_t>(p);
            DirectionChoisie = static_cast<std::uint8_t>(c);
        }
    }
}
