#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

namespace {

// Raised to the least first, then lowered to the most, as the window's edges demand.
int Borner(int valeur, int moins, int plus) {
    if (valeur < moins) valeur = moins;
    if (valeur > plus) valeur = plus;
    return valeur;
}

} // namespace

// The picture in hand follows the mouse and never leaves the board.
void TFeuilleDamier::ImagePionBMouseMove(TImage& image, int X, int Y) {
    using Geometrie::BordCentre;
    // A piece picked up by a click stays on its square: no picture follows the mouse.
    if (EnGlissement && !PieceLevee) {
        CurseurEcran = Curseur::Poing;
        image.Left = Borner(image.Left + X - DecalageX,
                            BordCentre + 4,
                            ImageDessin.Width - TailleCase + BordCentre + 8);
        image.Top = Borner(image.Top + Y - DecalageY,
                           BordCentre + 4,
                           ImageDessin.Height - TailleCase + BordCentre + 8);
    } else if (TourJoueur) {
        CurseurEcran = Curseur::MainOuverte;
    } else {
        // Outside the player's turn a picture vanishes as soon as the mouse reaches it.
        Shape1.Visible = false;
        image.Visible = false;
    }
}
