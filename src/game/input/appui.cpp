#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

// The player presses on the picture of a piece: the piece is taken in hand and its square
// shows that it has been left.
void TFeuilleDamier::ImagePionBMouseDown(TImage& image, int X, int Y) {
    // A picture left in view when the computer's turn began must not start a move inside it.
    if (!TourJoueur) return;
    const std::uint32_t partie = NumeroPartie;
    ReposerPieceLevee();
    if (PartieChangee(partie)) return;
    const int carre =
        CaseDe(Geometrie::Indice(image.Left, TailleCase), Geometrie::Indice(image.Top, TailleCase));
    PrendreEnMain(carre, X, Y);
}

// The raw cell, with what lies off the board read as a light square.
std::uint8_t TFeuilleDamier::ContenuCase(int carre) const {
    return carre >= 0 && carre < NbCases ? Plateau[carre] : HorsJeu;
}
