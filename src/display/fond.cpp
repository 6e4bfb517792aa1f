#include "display/affichage.h"
#include "game/feuille_damier.h"

void TFeuilleDamier::ChoisirFond(int tag) {
    TAffichage& ecran = Affichage();
    switch (tag) {
    case 1: ecran.ImageFond = ecran.ImageBoisclair; break;
    case 2: ecran.ImageFond = ecran.ImageBoisFonce; break;
    case 3: ecran.ImageFond = ecran.ImageLiege; break;
    case 4: ecran.ImageFond = ecran.ImageParchemin; break;
    default: return;
    }
    TagFond = tag;
}
