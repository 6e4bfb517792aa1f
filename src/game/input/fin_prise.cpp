#include "game/board/passerelle.h"
#include "game/feuille_damier.h"

// The piece moved by the player has taken the one on the jumped square and landed: the taken
// piece leaves at once, and the same piece must go on while it can capture from there. At
// the expert level the jump must belong to one of the captures that take the most, and the
// sequence goes on until it has taken that many.
void TFeuilleDamier::FinirPrise(int origine, int prise, int arrivee, bool dame) {
    const std::uint32_t partie = NumeroPartie;
    if (EstExpert() && !SautOfficiel(origine, prise, arrivee)) {
        RappelPrise();
        if (PartieChangee(partie)) return;
        return Remettre(dame ? DameJoueur : PionJoueur, origine);
    }
    if (EstExpert()) NoterSautOfficiel(origine, prise);
    AjouterTasOrdi();
    // A king stands for two pieces on the pile.
    if (Plateau[prise] == DameOrdi) AjouterTasOrdi();
    PoserCase(Vide, prise);
    if (PartieChangee(partie)) return;
    (dame ? RafleDame : RaflePion) = static_cast<std::uint8_t>(arrivee);
    PoserCase(dame ? DameJoueur : PionJoueur, arrivee);
    if (PartieChangee(partie)) return;
    if (EstExpert() && RafleOfficielle.Restantes == 0) return PasserMainOrdinateur();
    NbPrises = ChercherPrises(static_cast<std::uint8_t>(arrivee));
    if (EstExpert()) GarderPrisesOfficielles();
    if (NbPrises == 0) return PasserMainOrdinateur();
    PanelMessage.Caption = Texte::SauterDeNouveau;
    MettreAJourReprise();
    SurvolerSousLePointeur();
}

void TFeuilleDamier::PasserMainOrdinateur() {
    MainPassee = true;
    DonnerPendule(false);
    NoterCoupJoue(Dames::Adversaire(Dames::CampDuJoueur(CouleurInverse)));
    OublierToursRepris();
    if (FinirSiNulle()) return;
    if (!ArretAvantOrdinateur) TourOrdinateur();
}
