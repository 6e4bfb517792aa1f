#include "display/utils_damier.h"

#include "display/toile.h"

#include <QPainter>

namespace {

const QColor Gris(128, 128, 128);
const QColor GrisFonce(32, 32, 32);
const QColor Argent(192, 192, 192);

// The colours of one piece. Pure black is transparent to CopierTransparent: on an aqua
// ground a black piece is drawn dark grey instead.
struct Couleurs {
    QColor contour, flanc, dessus;
};

Couleurs CouleursDe(QColor piece, QColor fond) {
    const bool blanche = piece == QColor(Qt::white);
    if (fond == Aqua && piece == QColor(Qt::black)) piece = GrisFonce;
    return {blanche ? Gris : GrisFonce, blanche ? Argent : Gris, piece};
}

// k/16 of the sprite's side (its height, the sprites being square) from an origin.
struct Seiziemes {
    int origineX, origineY, cote;
    int X(int k) const { return origineX + k * cote / 16; }
    int Y(int k) const { return origineY + k * cote / 16; }
};

void Effacer(Toile& toile, int x1, int y1, int x2, int y2) {
    toile.Stylo = Aqua;
    toile.Pinceau = Aqua;
    toile.Rectangle(x1, y1, x2, y2);
}

void Tracer(Toile& toile, QColor stylo, int x1, int y1, int x2, int y2) {
    toile.Stylo = stylo;
    toile.Pinceau.reset();
    toile.Ellipse(x1, y1, x2, y2);
}

void Remplir(Toile& toile, QColor couleur, int x, int y) {
    toile.Pinceau = couleur;
    toile.Remplir(x, y, Aqua);
}

} // namespace

void CopierTransparent(int x, int y, int largeur, int hauteur, const QImage& source,
                       QImage& destination) {
    if (largeur <= 0 || hauteur <= 0 || source.isNull()) return;
    QImage copie = source.copy(0, 0, largeur, hauteur).convertToFormat(QImage::Format_RGB32);
    const QRgb noir = qRgb(0, 0, 0);
    const QRgb cle = copie.pixel(0, 0);
    if (cle != noir) {
        for (int py = 0; py < hauteur; ++py) {
            auto* ligne = reinterpret_cast<QRgb*>(copie.scanLine(py));
            for (int px = 0; px < largeur; ++px)
                if (ligne[px] == cle) ligne[px] = noir;
        }
    }
    // The one-bit mask is white where the copy is black: the AND keeps the destination
    // there and blackens it elsewhere, and the OR then lays the copy into the black.
    QImage masque = copie.createMaskFromColor(noir, Qt::MaskInColor);
    masque.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    QPainter peintre(&destination);
    peintre.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    peintre.drawImage(x, y, masque.convertToFormat(QImage::Format_RGB32));
    peintre.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    peintre.drawImage(x, y, copie);
}

void DessinerPion(QImage& image, int x, int y, int largeur, int hauteur, QColor piece,
                  QColor fond) {
    const Couleurs c = CouleursDe(piece, fond);
    const Seiziemes s{x, y, hauteur};
    const int droite = x + largeur;
    const int milieu = x + largeur / 2;
    Toile toile(image);
    Effacer(toile, x, y, droite, y + hauteur);
    Tracer(toile, c.contour, x, s.Y(6), droite, s.Y(14)); // the base of the disc
    Effacer(toile, x, s.Y(4), droite, s.Y(10));           // keeps its lower arc only
    Tracer(toile, c.contour, x, s.Y(3), droite, s.Y(10)); // the top face
    toile.LigneVerticale(x, s.Y(6), s.Y(10));             // the sides
    toile.LigneVerticale(droite - 1, s.Y(6), s.Y(10));
    Remplir(toile, c.flanc, milieu, s.Y(13));
    Remplir(toile, c.dessus, milieu, s.Y(7));
    Tracer(toile, c.flanc, s.X(2), s.Y(4), s.X(14), s.Y(9)); // the ring on the top
    Remplir(toile, fond, x + 1, y + 1);
    Remplir(toile, fond, x + 1, y + hauteur - 1);
}

void DessinerDame(QImage& image, int x, int y, int largeur, int hauteur, QColor piece,
                  QColor fond) {
    const Couleurs c = CouleursDe(piece, fond);
    const Seiziemes s{x, y, hauteur};
    const int droite = x + largeur;
    const int milieu = x + largeur / 2;
    Toile toile(image);
    Effacer(toile, x, y, droite, y + hauteur);
    Tracer(toile, c.contour, x, s.Y(7), droite, y + hauteur); // base of the lower man
    Effacer(toile, x, s.Y(4), droite, s.Y(11));
    Tracer(toile, c.contour, x, s.Y(4), droite, s.Y(12)); // the upper man rests here
    Effacer(toile, x, s.Y(1), droite, s.Y(8));
    Tracer(toile, c.contour, x, s.Y(1), droite, s.Y(8)); // the top face
    toile.LigneVerticale(x, s.Y(5), s.Y(11));
    toile.LigneVerticale(droite - 1, s.Y(5), s.Y(11));
    Remplir(toile, c.flanc, milieu, s.Y(13));
    Remplir(toile, c.flanc, milieu, s.Y(10));
    Remplir(toile, c.dessus, milieu, s.Y(5));
    Tracer(toile, c.flanc, s.X(2), s.Y(2), s.X(14), s.Y(7)); // the ring on the top
    for (const auto& [px, py] : {std::pair{x + 1, y + 1},
                                 {x + 1, y + hauteur - 1},
                                 {droite - 1, y + 1},
                                 {droite - 1, y + hauteur - 1}})
        Remplir(toile, fond, px, py);
}

void DessinerContour(QImage& image, int x, int y, int largeur, int hauteur) {
    Toile toile(image);
    Tracer(toile, Gris, x, y + 6 * hauteur / 16, x + largeur, y + 14 * hauteur / 16);
}
