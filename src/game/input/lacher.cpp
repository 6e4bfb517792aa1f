#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

// The player lets the piece go. The drop square is where the picture lies, not where the
// mouse is: a third of a square past its corner falls under the middle of the picture.
void TFeuilleDamier::ImagePionBMouseUp(TImage& image) {
    const int tiers = TailleCase / 3;
    const int arrivee = CaseDe(Geometrie::Indice(image.Left + tiers, TailleCase),
                               Geometrie::Indice(image.Top + tiers, TailleCase));
    const bool enMain = EnGlissement;
    EnGlissement = false;
    CurseurEcran = Curseur::Defaut;
    image.Visible = false;
    if (!enMain) return;
    MarquerCoupsPossibles(false);
    JouerCoupJoueur(CaseDepart, arrivee);
}

// A drag cut short, or a piece picked up by a click and left in hand (the right button, a
// menu, a box, the window losing the focus or hidden) ends as a refused move: the piece goes
// back to its square, the picture in hand vanishes.
void TFeuilleDamier::RemettrePieceEnMain() {
    if (!EnGlissement) return;
    EnGlissement = false;
    PieceLevee = false;
    MarquerCoupsPossibles(false);
    CurseurEcran = Curseur::Defaut;
    for (TImage* image : {&ImagePionB, &ImagePionN, &ImageDameB, &ImageDameN})
        image->Visible = false;
    Remettre(DameEnMain ? DameJoueur : PionJoueur, CaseDepart);
}
