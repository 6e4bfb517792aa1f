#include "game/feuille_damier.h"

void TFeuilleDamier::DessinerDamier(int carre) { plateforme_.CaseDessinee(carre); }

// The board picture fills the inside of the board panel.
void TFeuilleDamier::PreparerAffichage() {
    ImageDessin.Width = ImageDessin.Height = 10 * TailleCase - 1;
}
