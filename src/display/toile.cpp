#include "display/toile.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace {

// A stroked shape covers one pixel more than its box on the right and at the bottom.
QRect Cadre(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }

} // namespace

void Toile::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    // Qt draws nothing for a one-pixel box, whose stroke is an empty rectangle: the pen
    // covers that pixel.
    if (x2 - x1 == 1 && y2 - y1 == 1) {
        Point(x1, y1, Stylo.rgb());
        return;
    }
    QPainter peintre(&image_);
    peintre.setPen(Stylo);
    peintre.setBrush(Pinceau ? QBrush(*Pinceau) : QBrush(Qt::NoBrush));
    peintre.drawRect(Cadre(x1, y1, x2, y2));
}

// Qt's own aliased ellipse strays up to three pixels out of its box when it is flat, and
// the sprites' fills need outlines that stay where they are told. Each column gets the
// point where the curve crosses it, and each row too: together they close the outline.
void Toile::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const QRgb couleur = Stylo.rgb();
    const double a = (x2 - x1 - 1) / 2.0;
    const double b = (y2 - y1 - 1) / 2.0;
    // How far in from the box's edge the curve lies, t being the distance from the centre
    // along the other axis over its radius.
    auto retrait = [](double rayon, double t) {
        return static_cast<int>(std::lround(rayon * (1 - std::sqrt(std::max(0.0, 1 - t * t)))));
    };
    for (int x = x1; x < x2; ++x) {
        const int dy = a > 0 ? retrait(b, (x - x1 - a) / a) : 0;
        Point(x, y1 + dy, couleur);
        Point(x, y2 - 1 - dy, couleur);
    }
    for (int y = y1; y < y2; ++y) {
        const int dx = b > 0 ? retrait(a, (y - y1 - b) / b) : 0;
        Point(x1 + dx, y, couleur);
        Point(x2 - 1 - dx, y, couleur);
    }
}

void Toile::Point(int x, int y, QRgb couleur) {
    if (image_.rect().contains(x, y)) reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = couleur;
}

void Toile::LigneVerticale(int x, int y1, int y2) {
    if (y2 <= y1) return;
    QPainter peintre(&image_);
    peintre.setPen(Stylo);
    peintre.drawLine(x, y1, x, y2 - 1);
}

void Toile::Remplir(int x, int y, QColor surface) {
    const QRgb cible = surface.rgb();
    const QRgb couleur = Pinceau ? Pinceau->rgb() : cible;
    if (couleur == cible || !image_.rect().contains(x, y)) return;
    auto pixel = [this](int px, int py) -> QRgb& {
        return reinterpret_cast<QRgb*>(image_.scanLine(py))[px];
    };
    std::vector<QPoint> aFaire{{x, y}};
    while (!aFaire.empty()) {
        const QPoint p = aFaire.back();
        aFaire.pop_back();
        if (!image_.rect().contains(p) || pixel(p.x(), p.y()) != cible) continue;
        pixel(p.x(), p.y()) = couleur;
        aFaire.insert(
            aFaire.end(),
            {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}});
    }
}
