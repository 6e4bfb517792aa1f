#include "game/feuille_damier.h"

// Whether the player, at the start of the turn, has no move that JouerCoupJoueur would
// accept: no capture is due, no man can step forward and no king can take one step.
bool TFeuilleDamier::JoueurBloque() const {
    if (NbPrises != 0) return false;
    for (int carre = PremiereCase; carre <= DerniereCase; ++carre) {
        const std::uint8_t code = Plateau[carre];
        if (code == PionJoueur && (LireCase(carre - 9) == Vide || LireCase(carre - 11) == Vide))
            return false;
        if (code == DameJoueur)
            for (int sens = 1; sens <= 4; ++sens)
                if (LireCase(carre + Decalages[sens]) == Vide) return false;
    }
    return true;
}
