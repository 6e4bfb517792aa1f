#include "display/toile.h"

#include <QPainter>

#include <vector>

namespace {

// A stroked shape covers one pixel more than its box on the right and at the bottom.
QRect Cadre(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }

} // namespace

void Toile::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    QPainter peintre(&image_);
    peintre.setPen(Stylo);
    peintre.setBrush(Pinceau ? QBrush(*Pinceau) : QBrush(Qt::NoBrush));
    peintre.drawRect(Cadre(x1, y1, x2, y2));
}

void Toile::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    QPainter peintre(&image_);
    peintre.setPen(Stylo);
    peintre.setBrush(Pinceau ? QBrush(*Pinceau) : QBrush(Qt::NoBrush));
    peintre.drawEllipse(Cadre(x1, y1, x2, y2));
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
        aFaire.insert(aFaire.end(), {{p.x() + 1, p.y()}, {p.x() - 1, p.y()},
                                     {p.x(), p.y() + 1}, {p.x(), p.y() - 1}});
    }
}
