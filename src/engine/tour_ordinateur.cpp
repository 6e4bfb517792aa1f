#include "game/feuille_damier.h"

void TFeuilleDamier::TourOrdinateur() {
    ImageAttaque.Picture = TLampe::Vert;
    ImageDanger.Picture = TLampe::Rouge;
    PanelMessage.Caption = Texte::Patienter;
    DameEnMain = false;
    DerniereAide = 0;
    TourJoueur = false;
    EffacerTraces();
    PartieModifiee = true;
    ImageDessin.Enabled = false;
    CompteurMinuterie = 0;
    MenuRevoir.Enabled = true;
    NbPrises = ChercherPrises(ToutLeDamier);
    if (TasOrdi >= PiecesParCamp) FinDePartie(true);
}
