#include "game/feuille_damier.h"

void TFeuilleDamier::JouerSon(const char* nom) {
    if (!Simulation) plateforme_.JouerSon(nom);
}
