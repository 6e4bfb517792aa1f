#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

#include <algorithm>

// The mouse passes over the board: a piece that may be taken in hand gets its picture laid
// over it and its square framed.
void TFeuilleDamier::ImageDessinMouseMove(int X, int Y) {
    DerniereAide = 0;
    if (!TourJoueur) return;
    const int colonne = Geometrie::Indice(X, TailleCase);
    const int ligne = Geometrie::Indice(Y, TailleCase);
    const int carre = CaseDe(colonne, ligne);
    Shape1.Width = TailleCase;
    Shape1.Height = TailleCase;
    const auto preneuses = std::next(CasesPreneuses.begin());
    if (NbPrises != 0 &&
        std::find(preneuses, CasesPreneuses.end(), carre) == CasesPreneuses.end()) {
        CurseurEcran = Curseur::Defaut;
        return;
    }
    const std::uint8_t code = carre == HorsDamier ? HorsJeu : Plateau[carre];
    if (code == PionJoueur) {
        if (RaflePion != 0 && carre != RaflePion) return;
        MontrerPiece(ImagePionB, ImagePionN, colonne, ligne);
    } else if (code == DameJoueur) {
        if (RafleDame != 0 && carre != RafleDame) return;
        MontrerPiece(ImageDameB, ImageDameN, colonne, ligne);
    } else {
        CurseurEcran = Curseur::Defaut;
        for (TImage* image : {&ImagePionB, &ImagePionN, &ImageDameB, &ImageDameN})
            image->Visible = false;
        // A lime or red frame is a hint and stays.
        if (Shape1.CouleurCadre == Geometrie::CadreBlanc) Shape1.Visible = false;
    }
}

// The pointer may rest on a piece that has just come under it (the piece just moved, the
// landing of a capture): a press must take it at once, as if the mouse had moved there.
void TFeuilleDamier::SurvolerSousLePointeur() {
    if (!TourJoueur || !ImageDessin.Enabled) return;
    if (const auto pointeur = plateforme_.PointeurSurDamier())
        ImageDessinMouseMove(pointeur->X, pointeur->Y);
}

// Both colours' pictures of the kind move, so that the other colour is in place too; only
// the player's own is shown.
void TFeuilleDamier::MontrerPiece(TImage& blanche, TImage& noire, int colonne, int ligne) {
    CurseurEcran = Curseur::MainOuverte;
    for (TImage* image : {&blanche, &noire}) {
        image->Left = Geometrie::Repos(colonne, TailleCase);
        image->Top = Geometrie::Repos(ligne, TailleCase);
    }
    Shape1.Left = blanche.Left - Geometrie::MargePiece;
    Shape1.Top = blanche.Top - Geometrie::MargePiece;
    (CouleurInverse ? noire : blanche).Visible = true;
    Shape1.CouleurCadre = Geometrie::CadreBlanc;
    Shape1.Visible = true;
}
