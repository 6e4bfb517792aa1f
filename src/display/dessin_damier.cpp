#include "display/affichage.h"
#include "display/numeros.h"
#include "display/toile.h"
#include "display/utils_damier.h"
#include "game/feuille_damier.h"

#include <QPainter>

#include <algorithm>

namespace {

// Cells from this code up are light squares.
constexpr std::uint8_t CaseClaire = 250;

// Sizes in the board picture's own pixels, the screen's.
struct Damier {
    TAffichage& ecran;
    int cote;
    int marge; // between a square's edge and its piece
    bool marbre;
    bool couleurInverse;
};

// One square: a black outline filled with white, the texture scaled into it, then the piece
// or the mark. The square's first row and column are left as they are.
void DessinerCase(const Damier& d, int carre, std::uint8_t code) {
    const int x = carre % 10 * d.cote;
    const int y = carre / 10 * d.cote;
    QImage& dessin = d.ecran.ImageDessin;
    Toile(dessin).Rectangle(x + 1, y + 1, x + d.cote, y + d.cote);
    const bool claire = code >= CaseClaire;
    const QImage& texture =
        claire ? (d.marbre ? d.ecran.ImageMarbrevertclair : d.ecran.ImageMarronClair)
               : (d.marbre ? d.ecran.ImageMarbreVertfonce : d.ecran.ImageMarronFonce);
    // On a HiDPI screen a square can outgrow its texture: the whole texture is used then.
    const QRect source(0, 0, std::min(d.cote, texture.width()), std::min(d.cote, texture.height()));
    QPainter(&dessin).drawImage(QRect(x + 1, y + 1, d.cote - 2, d.cote - 2), texture, source);
    if (claire) return;
    const int sprite = d.cote - 2 * d.marge;
    switch (code) {
    case PionJoueur:
    case PionOrdi:
    case DameJoueur:
    case DameOrdi:
        CopierTransparent(x + d.marge,
                          y + d.marge,
                          sprite,
                          sprite,
                          d.ecran.Sprite(code, d.couleurInverse),
                          dessin);
        break;
    case CaseQuittee: DessinerContour(dessin, x + d.marge, y, sprite, sprite); break;
    default: break;
    }
}

} // namespace

void TFeuilleDamier::DessinerDamier(int carre) {
    const bool toutLeDamier = carre == ToutLeDamier;
    if (!toutLeDamier && (carre < 0 || carre >= NbCases)) return;
    if (toutLeDamier) {
        ProgressBar1.Position = 0;
        ProgressBar1.Visible = true;
        CurseurEcran = Curseur::Sablier;
    }
    TAffichage& ecran = Affichage();
    const Damier damier{ecran,
                        TailleCase * ecran.Echelle,
                        4 * ecran.Echelle,
                        MenuDamierMarbre.Checked,
                        CouleurInverse};
    const int premiere = toutLeDamier ? 0 : carre;
    const int derniere = toutLeDamier ? NbCases - 1 : carre;
    for (int s = premiere; s <= derniere; ++s) {
        if (toutLeDamier && s % 7 == 0) ProgressBar1.Position = s;
        DessinerCase(damier, s, Plateau[s]);
    }
    if (toutLeDamier) {
        if (MenuNumeroCases.Checked) EcrireNumeros(ecran.ImageDessin, damier.cote);
        CurseurEcran = Curseur::Defaut;
        ProgressBar1.Visible = false;
    }
    plateforme_.CaseDessinee(carre);
}
