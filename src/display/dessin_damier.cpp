#include "game/feuille_damier.h"

void TFeuilleDamier::DessinerDamier(int carre) { plateforme_.CaseDessinee(carre); }

void TFeuilleDamier::PreparerAffichage() {}
