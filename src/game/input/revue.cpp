#include "game/feuille_damier.h"
#include "game/tas.h"

// Either review item: shows the position as it stood when the computer's last turn began,
// or brings the game back, as its caption says. Only in the player's turn: the position
// kept then is the one the computer has just answered.
void TFeuilleDamier::MenuRevoirClick(TMenuItem*) {
    if (!TourJoueur) return;
    const bool entrer = !EnRevue();
    if (entrer) EntrerRevue();
    else QuitterRevue();
    // The piles show the position now on the board, before the turn may begin again: the
    // turn's loss test and crownings read them.
    TasJoueur = CompterTas(Plateau, PionJoueur, DameJoueur);
    TasOrdi = CompterTas(Plateau, PionOrdi, DameOrdi);
    DessinerDamier(ToutLeDamier);
    plateforme_.RepeindreFenetre();
    if (entrer) return;
    // A king put back after a refused move leaves DameEnMain set, and the scan of the
    // turn would then miss the men's captures.
    DameEnMain = false;
    ReprendreTourJoueur();
}

// The game waits while the player looks: nothing can be played, opened or saved over it,
// and the watchdog and the music pause with the timer.
void TFeuilleDamier::EntrerRevue() {
    MenuRevoir.Caption = Texte::RetourAuJeu;
    MenuSauvegarder.Enabled = false;
    MettreAJourFichiers();
    ImageDessin.Enabled = false;
    Minuterie1.Enabled = false;
    // A piece picture left by the hover would still take a piece of the position shown and
    // play it; a piece in hand goes back to its square, or the return would lose it.
    for (TImage* image : {&ImagePionB, &ImagePionN, &ImageDameB, &ImageDameN})
        image->Visible = false;
    Shape1.Visible = false;
    ShapeConseil.Visible = false;
    if (EnGlissement) Plateau[CaseDepart] = DameEnMain ? DameJoueur : PionJoueur;
    EnGlissement = false;
    PieceLevee = false;
    CoupsPossibles = {};
    PlateauRetour = Plateau;
    Plateau = PlateauAvant;
    MettreAJourReprise();
}

void TFeuilleDamier::QuitterRevue() {
    MenuRevoir.Caption = Texte::RevoirPosition;
    MettreAJourFichiers();
    Minuterie1.Enabled = true;
    Plateau = PlateauRetour;
    QuitterNavigation();
}

void TFeuilleDamier::MettreAJourFichiers() {
    const bool libre = !EnRevue();
    MenuOuvrir.Enabled = libre;
    MenuImporter.Enabled = libre;
    MenuColler.Enabled = libre;
}
