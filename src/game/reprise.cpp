#include "game/feuille_damier.h"

#include <utility>

// "Annuler le coup" brings back the player's previous turn, the computer's answer and the
// player's move undone; "Rétablir le coup" replays what was taken back.
void TFeuilleDamier::MenuAnnulerClick(TMenuItem*) {
    if (PeutAnnuler()) AllerAuTour(Historique.Courant - 1);
}

void TFeuilleDamier::MenuRetablirClick(TMenuItem*) {
    if (PeutRetablir()) AllerAuTour(Historique.Courant + 1);
}

bool TFeuilleDamier::PeutAnnuler() const { return EnTourLibre() && Historique.Courant > 0; }

bool TFeuilleDamier::PeutRetablir() const {
    return EnTourLibre() && Historique.Courant + 1 < Historique.Tours.size();
}

// Only between two moves of the player: never while the computer plays, nor during the
// review, nor in the middle of a capture sequence.
bool TFeuilleDamier::EnTourLibre() const {
    return TourJoueur && !EnRevue() && RaflePion == 0 && RafleDame == 0;
}

// The window shows both items as the game allows them now.
void TFeuilleDamier::MettreAJourReprise() {
    MenuAnnuler.Enabled = PeutAnnuler();
    MenuRetablir.Enabled = PeutRetablir();
}

// A turn of the player has begun: it is kept after the one it follows, and is now in play.
void TFeuilleDamier::NoterDebutTour() {
    THistorique& h = Historique;
    if (!h.Tours.empty()) h.Tours.resize(h.Courant + 1);
    h.Tours.push_back(
        {Plateau, PlateauAvant, TasJoueur, TasOrdi, MenuRevoir.Enabled, Feuille, CaseArriveeOrdi});
    h.Courant = h.Tours.size() - 1;
    MettreAJourReprise();
}

// A new game forgets the turns of the old one, unless the old one has just ended: then they
// wait, behind the new game's, for the player to take its last move back.
void TFeuilleDamier::GarderOuOublierTours() {
    THistorique& h = Historique;
    if (!h.Terminee || h.Tours.empty()) {
        h = {};
        return;
    }
    h.Tours.resize(h.Courant + 1);
    h.DebutPartie = h.Tours.size();
    h.NomPartieTerminee = NomFichier;
    h.NomImporteTermine = NomImporte;
    h.Terminee = false;
}

// The player has moved: the turns taken back are gone, and so is the ended game when the
// move is the new game's.
void TFeuilleDamier::OublierToursRepris() {
    THistorique& h = Historique;
    if (h.Tours.empty()) return;
    h.Tours.resize(h.Courant + 1);
    if (h.Courant >= h.DebutPartie) {
        h.Tours.erase(h.Tours.begin(), h.Tours.begin() + static_cast<long>(h.DebutPartie));
        h.Courant -= h.DebutPartie;
    }
    h.DebutPartie = 0;
}

// The game as that turn began, drawn whole, and the turn begun again on it. Going from the
// new game to the ended one, or back, each takes its own file names.
void TFeuilleDamier::AllerAuTour(std::size_t tour) {
    THistorique& h = Historique;
    if ((tour < h.DebutPartie) != (h.Courant < h.DebutPartie)) {
        std::swap(NomFichier, h.NomPartieTerminee);
        std::swap(NomImporte, h.NomImporteTermine);
    }
    h.Courant = tour;
    const TDebutTour& debut = h.Tours[tour];
    Plateau = debut.Plateau;
    PlateauAvant = debut.PlateauAvant;
    TasJoueur = debut.TasJoueur;
    TasOrdi = debut.TasOrdi;
    MenuRevoir.Enabled = debut.RevuePossible;
    Feuille = debut.Feuille;
    CaseArriveeOrdi = debut.ArriveeOrdi;
    // A piece held when the command came belongs to the position left.
    EnGlissement = false;
    PieceLevee = false;
    CoupsPossibles = {};
    DerniereAide = 0;
    ImageAttaque.Picture = TLampe::Vert;
    ImageDanger.Picture = TLampe::Rouge;
    PartieModifiee = true;
    MettreTitre();
    DessinerDamier(ToutLeDamier);
    plateforme_.RepeindreFenetre();
    MontrerFeuille();
    ReprendreTourJoueur();
}
