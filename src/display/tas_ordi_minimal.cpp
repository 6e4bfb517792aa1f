#include "game/feuille_damier.h"
#include "game/tas.h"

// The computer's piece taken by the player goes on its pile, a king counting two; the pile's
// drawing comes with the board display.
void TFeuilleDamier::AjouterTasOrdi(std::uint8_t code) {
    PoserAuTas(TasOrdi, code == DameOrdi ? 2 : 1);
    NbPrises = 0;
}
