#include "game/board/passerelle.h"
#include "game/feuille_damier.h"
#include "game/tas.h"

namespace {

// A game begun by Black leaves White's side of its first row empty.
std::size_t Decalage(const TFeuilleMatch& feuille) {
    return feuille.Depart.trait == Dames::Camp::Noir ? 1 : 0;
}

} // namespace

void TFeuilleDamier::CliquerFeuille(int rang, int colonne) {
    if (rang < 0 || colonne < 0 || colonne > 1) return;
    const std::size_t cellule =
        2 * static_cast<std::size_t>(rang) + static_cast<std::size_t>(colonne);
    if (cellule < Decalage(Feuille)) return;
    const std::size_t coups = cellule + 1 - Decalage(Feuille);
    if (coups <= Feuille.Coups.size()) MontrerCoup(coups);
}

// Only in the player's turn and between two of its moves, as the review: the game waits
// under the position shown, and "Retour au jeu" brings it back.
void TFeuilleDamier::MontrerCoup(std::size_t coups) {
    if (!TourJoueur || RaflePion != 0 || RafleDame != 0 || !Feuille.Tenue) return;
    if (coups > Feuille.Coups.size()) return;
    if (!Navigation.CoupMontre) {
        Navigation.RevoirAvant = MenuRevoir.Enabled;
        if (!EnRevue()) EntrerRevue();
        MenuRevoir.Enabled = true;
    }
    Navigation.CoupMontre = coups;
    Plateau = Dames::PlateauDeLaPosition(PositionApres(Feuille, coups), CouleurInverse);
    TasJoueur = CompterTas(Plateau, PionJoueur, DameJoueur);
    TasOrdi = CompterTas(Plateau, PionOrdi, DameOrdi);
    MettreAJourNavigation();
    DessinerDamier(ToutLeDamier);
    plateforme_.RepeindreFenetre();
    MontrerFeuille();
}

void TFeuilleDamier::MenuCoupPrecedentClick(TMenuItem*) {
    if (Navigation.CoupMontre && *Navigation.CoupMontre > 0)
        MontrerCoup(*Navigation.CoupMontre - 1);
}

void TFeuilleDamier::MenuCoupSuivantClick(TMenuItem*) {
    if (Navigation.CoupMontre) MontrerCoup(*Navigation.CoupMontre + 1);
}

// The game goes on from the position shown, as a game imported goes on from its last move.
void TFeuilleDamier::MenuReprendreIciClick(TMenuItem*) {
    if (!Navigation.CoupMontre) return;
    const std::size_t coups = *Navigation.CoupMontre;
    if (ConfirmerSansSauvegarde()) return;
    Dames::Partie partie = PartieDeLaFeuille(Feuille);
    partie.coups.resize(coups);
    ImporterPartie(partie, {});
}

// Leaving the review, or a new game: the board is the game's again.
void TFeuilleDamier::QuitterNavigation() {
    if (!Navigation.CoupMontre) return;
    Navigation.CoupMontre.reset();
    MenuRevoir.Enabled = Navigation.RevoirAvant;
    MettreAJourNavigation();
    MontrerFeuille();
}

// The record's rows, the move whose position the board shows marked.
std::vector<TLigneFeuille> TFeuilleDamier::LignesDeLaFeuille() const {
    std::vector<TLigneFeuille> lignes = LignesFeuille(Feuille);
    if (Navigation.CoupMontre && *Navigation.CoupMontre > 0) {
        const std::size_t cellule = *Navigation.CoupMontre - 1 + Decalage(Feuille);
        if (cellule / 2 < lignes.size()) lignes[cellule / 2].Montre = static_cast<int>(cellule % 2);
    }
    if (!Revue.Coups.Suit(Feuille)) return lignes;
    // Each mark after its move, and the better move in brackets.
    for (std::size_t k = 0; k < Revue.Coups.Coups.size(); ++k) {
        const Etude::CoupRevu& revu = Revue.Coups.Coups[k];
        if (revu.marque == Etude::Marque::Aucune) continue;
        const std::size_t cellule = k + Decalage(Feuille);
        if (cellule / 2 >= lignes.size()) break;
        TLigneFeuille& ligne = lignes[cellule / 2];
        std::string& texte = cellule % 2 == 0 ? ligne.Blancs : ligne.Noirs;
        texte += std::string(Etude::TexteMarque(revu.marque)) + " (" + revu.meilleur + ")";
    }
    return lignes;
}

void TFeuilleDamier::MettreAJourNavigation() {
    MenuCoupPrecedent.Enabled = Navigation.CoupMontre && *Navigation.CoupMontre > 0;
    MenuCoupSuivant.Enabled =
        Navigation.CoupMontre && *Navigation.CoupMontre < Feuille.Coups.size();
    MenuReprendreIci.Enabled = Navigation.CoupMontre.has_value();
}
