#include "game/feuille_damier.h"

TFeuilleDamier::TFeuilleDamier(Plateforme& plateforme) : plateforme_(plateforme) {
    InitialiserMenus();
    PanelMessage.Caption = Texte::Chargement;
    ViderPlateaux();
    Hasard = std::mt19937(plateforme_.Graine());
}
