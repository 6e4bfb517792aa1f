#include "game/feuille_damier.h"
#include "game/tas.h"

// One piece of the computer, taken by the player, goes on the computer's pile (a king is put
// there twice); the pile's drawing comes with the board display.
void TFeuilleDamier::AjouterTasOrdi([[maybe_unused]] std::uint8_t code) {
    PoserAuTas(TasOrdi, 1);
    NbPrises = 0;
}
