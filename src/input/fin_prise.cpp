#include "draughts/plateau.h"
#include "game/feuille_damier.h"

// The piece moved by the player has taken the one on the jumped square and landed: the taken
// piece leaves at once, and the same piece must go on while it can capture from there.
void TFeuilleDamier::FinirPrise(int prise, int arrivee, bool dame) {
    const std::uint32_t partie = NumeroPartie;
    AjouterTasOrdi();
    // A king stands for two pieces on the pile.
    if (Plateau[prise] == DameOrdi) AjouterTasOrdi();
    PoserCase(Vide, prise);
    if (PartieChangee(partie)) return;
    (dame ? RafleDame : RaflePion) = static_cast<std::uint8_t>(arrivee);
    PoserCase(dame ? DameJoueur : PionJoueur, arrivee);
    if (PartieChangee(partie)) return;
    NbPrises = ChercherPrises(static_cast<std::uint8_t>(arrivee));
    if (NbPrises == 0) return PasserMainOrdinateur();
    PanelMessage.Caption = Texte::SauterDeNouveau;
    MettreAJourReprise();
    SurvolerSousLePointeur();
}

void TFeuilleDamier::PasserMainOrdinateur() {
    MainPassee = true;
    NoterCoupJoue(Dames::Adversaire(Dames::CampDuJoueur(CouleurInverse)));
    OublierToursRepris();
    if (!ArretAvantOrdinateur) TourOrdinateur();
}
