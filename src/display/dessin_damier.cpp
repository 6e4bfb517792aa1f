#include "display/affichage.h"
#include "display/contraste.h"
#include "display/numeros.h"
#include "display/toile.h"
#include "display/utils_damier.h"
#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

#include <QPainter>

#include <algorithm>

namespace {

// Cells from this code up are light squares.
constexpr std::uint8_t CaseClaire = 250;

} // namespace

// One square: a black outline filled with white, the texture scaled into it, then the piece
// or the mark. The square's first row and column are left as they are. Sizes are in the
// board picture's own pixels, the screen's.
void TAffichage::DessinerCase(const TFeuilleDamier& jeu, int carre) {
    const int cote = jeu.TailleCase * Echelle;
    const int marge = Geometrie::MargePiece * Echelle; // between a square's edge and its piece
    const int x = carre % 10 * cote;
    const int y = carre / 10 * cote;
    const std::uint8_t code = jeu.Plateau[carre];
    Toile(ImageDessin).Rectangle(x + 1, y + 1, x + cote, y + cote);
    const bool claire = code >= CaseClaire;
    const bool marbre = jeu.MenuDamierMarbre.Checked;
    const QImage& texture = claire ? (marbre ? ImageMarbrevertclair : ImageMarronClair)
                                   : (marbre ? ImageMarbreVertfonce : ImageMarronFonce);
    // On a HiDPI screen a square can outgrow its texture: the whole texture is used then.
    const QRect source(0, 0, std::min(cote, texture.width()), std::min(cote, texture.height()));
    const QRect dedans(x + 1, y + 1, cote - 2, cote - 2);
    if (Contraste)
        QPainter(&ImageDessin)
            .fillRect(dedans, claire ? Contraste::CaseClaire : Contraste::CaseFoncee);
    else QPainter(&ImageDessin).drawImage(dedans, texture, source);
    if (claire) return;
    const int sprite = cote - 2 * marge;
    switch (code) {
    case PionJoueur:
    case PionOrdi:
    case DameJoueur:
    case DameOrdi:
        CopierTransparent(
            x + marge, y + marge, sprite, sprite, Sprite(code, jeu.CouleurInverse), ImageDessin);
        break;
    case CaseQuittee:
        if (jeu.PieceLevee && carre == jeu.CaseDepart)
            DessinerPieceLevee(jeu, x + marge, y + marge, sprite);
        else DessinerContour(ImageDessin, x + marge, y, sprite, sprite);
        break;
    default: break;
    }
    if (jeu.EstArriveeOrdi(carre)) EncadrerArrivee(x, y, cote);
    if (jeu.MenuCoupsPossibles.Checked && jeu.CoupsPossibles[static_cast<std::size_t>(carre)])
        MarquerCoupPossible(ImageDessin, x, y, cote);
}

void TAffichage::DessinerPieceLevee(const TFeuilleDamier& jeu, int x, int y, int sprite) {
    // Within the square's margin, so that no neighbour is drawn over.
    const int levee = std::clamp(sprite / 12, 1, Geometrie::MargePiece * Echelle - 1);
    {
        QPainter peintre(&ImageDessin);
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(QColor(0, 0, 0, 110));
        peintre.drawEllipse(x + levee, y + levee, sprite - levee, sprite - levee);
    }
    const std::uint8_t code = jeu.DameEnMain ? DameJoueur : PionJoueur;
    CopierTransparent(
        x - levee, y - levee, sprite, sprite, Sprite(code, jeu.CouleurInverse), ImageDessin);
}

// The computer's landing square: a frame along the square's edges, in the grey of the mark
// on the square it left, clear of the piece.
void TAffichage::EncadrerArrivee(int x, int y, int cote) {
    const int epaisseur = Geometrie::EpaisseurArrivee * Echelle;
    const QColor gris(128, 128, 128);
    QPainter peintre(&ImageDessin);
    const QRect carre(x + 1, y + 1, cote - 2, cote - 2);
    peintre.fillRect(carre.x(), carre.y(), carre.width(), epaisseur, gris);
    peintre.fillRect(carre.x(), carre.bottom() - epaisseur + 1, carre.width(), epaisseur, gris);
    peintre.fillRect(carre.x(), carre.y(), epaisseur, carre.height(), gris);
    peintre.fillRect(carre.right() - epaisseur + 1, carre.y(), epaisseur, carre.height(), gris);
}

void TAffichage::NumeroterCases(const TFeuilleDamier& jeu) {
    EcrireNumeros(ImageDessin, jeu.TailleCase * Echelle, jeu.CouleurInverse);
}
