#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

// The green lamp frames, one square a click, the player's pieces that can capture.
void TFeuilleDamier::ImageAttaqueClick() { Encadrer(CasesPreneuses, Geometrie::CadreVert); }

// The red lamp frames, one square a click, the computer's pieces that can be taken.
void TFeuilleDamier::ImageDangerClick() { Encadrer(CasesPrises, Geometrie::CadreRouge); }

// Frames the first square of the list beyond the one framed last. A frame of another colour
// (the other lamp's, the hover's) starts the walk again from the top of the list; at its end
// the frame stays where it is. A square listed twice is thus framed once.
void TFeuilleDamier::Encadrer(const std::array<std::uint8_t, MaxPrises + 1>& cases,
                              unsigned couleur) {
    if (Simulation) {
        AttenteRecherche.Cadres.push_back(couleur);
        return;
    }
    if (Shape1.CouleurCadre != couleur) DerniereAide = 0;
    for (int k = 1; k <= MaxPrises; ++k) {
        const std::uint8_t carre = cases[k];
        if (carre < PremiereCase || carre > DerniereCase || carre <= DerniereAide) continue;
        DerniereAide = carre;
        Shape1.Width = TailleCase;
        Shape1.Height = TailleCase;
        Shape1.CouleurCadre = couleur;
        Shape1.Left = Geometrie::Cadre(ColonneCase(carre), TailleCase);
        Shape1.Top = Geometrie::Cadre(LigneCase(carre), TailleCase);
        Shape1.Visible = true;
        return;
    }
}

// The mouse over either lamp. A lamp lights only on its inner part, and only while a capture
// is due; on the outer ring both go out, so that one quick move off the lamp may leave it lit.
void TFeuilleDamier::ImageDangerMouseMove(TIcone& lampe, int X, int Y) {
    const int bord = 3;
    if (NbPrises != 0 && X > bord && X < ImageDanger.Width - bord && Y > bord &&
        Y < ImageDanger.Height - bord) {
        CurseurEcran = Curseur::MainPointee;
        if (&lampe == &ImageDanger) lampe.Picture = TLampe::RougeBrille;
        else if (&lampe == &ImageAttaque) lampe.Picture = TLampe::VertBrille;
        return;
    }
    CurseurEcran = Curseur::Defaut;
    ImageDanger.Picture = TLampe::Rouge;
    ImageAttaque.Picture = TLampe::Vert;
}

// However fast the pointer left the status bar, a lamp it lit goes out.
void TFeuilleDamier::SortieBarreEtat() {
    const bool allumee =
        ImageDanger.Picture == TLampe::RougeBrille || ImageAttaque.Picture == TLampe::VertBrille;
    if (!allumee) return;
    ImageDanger.Picture = TLampe::Rouge;
    ImageAttaque.Picture = TLampe::Vert;
    if (CurseurEcran == Curseur::MainPointee) CurseurEcran = Curseur::Defaut;
}
