#include "game/feuille_damier.h"
#include "input/geometrie.h"

// The player presses on the picture of a piece: the piece is taken in hand and its square
// shows that it has been left.
void TFeuilleDamier::ImagePionBMouseDown(TImage& image, int X, int Y) {
    // A picture left in view when the computer's turn began must not start a move inside it.
    if (!TourJoueur) return;
    EffacerTraces();
    Shape1.Visible = false;
    ShapeConseil.Visible = false;
    const int carre =
        CaseDe(Geometrie::Indice(image.Left, TailleCase), Geometrie::Indice(image.Top, TailleCase));
    if ((RaflePion != 0 && carre != RaflePion) || (RafleDame != 0 && carre != RafleDame)) return;
    // Only a piece of the player can be taken in hand: putting "it" back would make one.
    const std::uint8_t code = ContenuCase(carre);
    if (code != PionJoueur && code != DameJoueur) return;
    DecalageX = X;
    DecalageY = Y;
    EnGlissement = true;
    CaseDepart = static_cast<std::uint8_t>(carre);
    DameEnMain = code == DameJoueur;
    const std::uint32_t partie = NumeroPartie;
    PoserCase(CaseQuittee, carre);
    if (PartieChangee(partie)) return;
    DessinerDamier(carre);
}

// The raw cell, with what lies off the board read as a light square.
std::uint8_t TFeuilleDamier::ContenuCase(int carre) const {
    return carre >= 0 && carre < NbCases ? Plateau[carre] : HorsJeu;
}
