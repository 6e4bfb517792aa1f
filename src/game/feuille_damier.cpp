#include "game/feuille_damier.h"

TFeuilleDamier::TFeuilleDamier(Plateforme& plateforme) : plateforme_(plateforme) {
    InitialiserMenus();
    PanelMessage.Caption = Texte::Chargement;
    ViderPlateaux();
    Hasard.seed(plateforme_.Graine());
}
