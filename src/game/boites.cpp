#include "game/feuille_damier.h"

// Every question of the game goes through here: while one is open the game under it is
// suspended, and the watchdog must not count that time against the computer.
Reponse TFeuilleDamier::Demander(TypeBoite type, const std::string& texte, Boutons boutons) {
    ++BoitesOuvertes;
    const Reponse reponse = plateforme_.BoiteMessage(type, texte, boutons);
    --BoitesOuvertes;
    return reponse;
}
