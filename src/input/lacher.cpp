#include "game/feuille_damier.h"
#include "input/geometrie.h"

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
    if (enMain) JouerCoupJoueur(CaseDepart, arrivee);
}
