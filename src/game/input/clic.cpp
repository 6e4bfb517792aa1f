#include "game/feuille_damier.h"

#include <algorithm>

namespace {

// What the hover lets the mouse take in hand: one of the player's pieces, one that can
// capture while a capture is due, the capturing piece during its sequence.
bool PeutPrendre(const TFeuilleDamier& jeu, int carre) {
    if (carre < PremiereCase || carre > DerniereCase) return false;
    const auto preneuses = std::next(jeu.CasesPreneuses.begin());
    if (jeu.NbPrises != 0 &&
        std::find(preneuses, jeu.CasesPreneuses.end(), carre) == jeu.CasesPreneuses.end())
        return false;
    const std::uint8_t code = jeu.Plateau[carre];
    if (code == PionJoueur) return jeu.RaflePion == 0 || carre == jeu.RaflePion;
    if (code == DameJoueur) return jeu.RafleDame == 0 || carre == jeu.RafleDame;
    return false;
}

} // namespace

// The button let go where it was pressed: a click. The piece stays in hand on its square,
// marked as left, until a click on a square plays it there.
void TFeuilleDamier::ImagePionBClic(TImage& image) {
    if (!EnGlissement) return ImagePionBMouseUp(image);
    image.Visible = false;
    CurseurEcran = Curseur::Defaut;
    LeverPiece(CaseDepart);
}

// A click on a square of the board, or Space on the keyboard's frame: takes a piece in hand,
// or plays the piece in hand there, each landing of a capture in turn; on its own square it
// puts it back. The move goes through the same rules check as a drag.
void TFeuilleDamier::ClicCase(int carre) {
    if (!TourJoueur || !ImageDessin.Enabled) return;
    if (!PieceLevee) {
        if (!PeutPrendre(*this, carre)) return;
        if (PrendreEnMain(carre)) LeverPiece(carre);
        return;
    }
    const std::uint8_t origine = CaseDepart;
    PieceLevee = false;
    EnGlissement = false;
    // The piece leaves the hand: its square shows again that it was left.
    DessinerDamier(origine);
    MarquerCoupsPossibles(false);
    if (carre == origine) return Remettre(DameEnMain ? DameJoueur : PionJoueur, origine);
    const std::uint32_t partie = NumeroPartie;
    MainPassee = false;
    JouerCoupJoueur(origine, carre);
    if (PartieChangee(partie) || MainPassee || !TourJoueur) return;
    // A capture that must go on keeps its piece in hand on its landing square.
    if ((RaflePion == carre || RafleDame == carre) && PrendreEnMain(carre)) LeverPiece(carre);
}

// A piece taken by a click stays in hand on its square, drawn lifted until it is played.
void TFeuilleDamier::LeverPiece(int carre) {
    PieceLevee = true;
    DessinerDamier(carre);
}

// The press on a piece, wherever it comes from: the marks of the last move go, the piece is
// in hand and its square shows that it has been left. False when nothing was taken.
bool TFeuilleDamier::PrendreEnMain(int carre, int X, int Y) {
    EffacerTraces();
    Shape1.Visible = false;
    ShapeConseil.Visible = false;
    if ((RaflePion != 0 && carre != RaflePion) || (RafleDame != 0 && carre != RafleDame))
        return false;
    // Only a piece of the player can be taken in hand: putting "it" back would make one.
    const std::uint8_t code = ContenuCase(carre);
    if (code != PionJoueur && code != DameJoueur) return false;
    DecalageX = X;
    DecalageY = Y;
    EnGlissement = true;
    CaseDepart = static_cast<std::uint8_t>(carre);
    DameEnMain = code == DameJoueur;
    const std::uint32_t partie = NumeroPartie;
    PoserCase(CaseQuittee, carre);
    if (PartieChangee(partie)) return false;
    DessinerDamier(carre);
    MarquerCoupsPossibles(true);
    return true;
}

// The piece picked up by a click goes back before another one is pressed.
void TFeuilleDamier::ReposerPieceLevee() {
    if (!PieceLevee) return;
    PieceLevee = false;
    EnGlissement = false;
    MarquerCoupsPossibles(false);
    Remettre(DameEnMain ? DameJoueur : PionJoueur, CaseDepart);
}

// The squares the piece in hand may reach, drawn marked when the option asks for it.
void TFeuilleDamier::MarquerCoupsPossibles(bool montrer) {
    const auto avant = CoupsPossibles;
    CoupsPossibles = montrer ? CasesAtteignables(CaseDepart) : std::array<bool, NbCases>{};
    if (!MenuCoupsPossibles.Checked) return;
    for (int carre = 0; carre < NbCases; ++carre)
        if (avant[carre] != CoupsPossibles[carre]) DessinerDamier(carre);
}

void TFeuilleDamier::MenuCoupsPossiblesClick(TMenuItem*) {
    MenuCoupsPossibles.Checked = !MenuCoupsPossibles.Checked;
    RedessinerDamier();
}
