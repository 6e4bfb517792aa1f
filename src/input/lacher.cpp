#include "game/feuille_damier.h"

// The player lets the piece go. The drop square is where the picture lies, not where the
// mouse is: a third of a square past its corner falls under the middle of the picture.
void TFeuilleDamier::ImagePionBMouseUp(TImage& image) {
    const int tiers = TailleCase / 3;
    const std::uint8_t arrivee =
        CaseDe((image.Left + tiers) / TailleCase, (image.Top + tiers) / TailleCase);
    const bool enMain = EnGlissement;
    EnGlissement = false;
    CurseurEcran = Curseur::Defaut;
    image.Visible = false;
    if (enMain) JouerCoupJoueur(CaseDepart, arrivee);
}
