#include "game/feuille_damier.h"
#include "game/tas.h"

// One piece of the player, taken by the computer, goes on the player's pile (a king is put
// there twice). The code says which piece it was.
void TFeuilleDamier::AjouterTasJoueur([[maybe_unused]] std::uint8_t code) {
    PoserAuTas(TasJoueur, 1);
}
