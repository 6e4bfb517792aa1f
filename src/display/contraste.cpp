#include "display/contraste.h"

#include <QPainter>

#include <cmath>

namespace {

double Luminance(QColor c) {
    auto lineaire = [](int composante) {
        const double v = composante / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(c.red()) + 0.7152 * lineaire(c.green()) + 0.0722 * lineaire(c.blue());
}

void Disque(QPainter& peintre, QColor couleur, const QRect& boite) {
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleur);
    peintre.drawEllipse(boite);
}

} // namespace

double Contraste::Rapport(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A king bears a second ring inside, in the colour that outlines it.
void Contraste::DessinerPiece(QImage& sprite, bool blanche, bool dame, QColor fond) {
    sprite.fill(fond);
    QPainter peintre(&sprite);
    const int cote = sprite.width();
    const int anneau = std::max(2, cote / 8);
    const QRect boite(0, 0, cote, cote);
    const QColor bord = blanche ? Trait : AnneauNoir;
    const QColor face = blanche ? FaceBlanche : FaceNoire;
    Disque(peintre, bord, boite);
    Disque(peintre, face, boite.adjusted(anneau, anneau, -anneau, -anneau));
    if (!dame) return;
    const int interieur = cote / 4;
    Disque(peintre, bord, boite.adjusted(interieur, interieur, -interieur, -interieur));
    const int coeur = interieur + anneau;
    Disque(peintre, face, boite.adjusted(coeur, coeur, -coeur, -coeur));
}

void MarquerCoupPossible(QImage& image, int x, int y, int cote) {
    QPainter peintre(&image);
    const int rayon = std::max(3, cote / 7);
    const QRect boite(x + cote / 2 - rayon, y + cote / 2 - rayon, 2 * rayon, 2 * rayon);
    Disque(peintre, QColor(16, 16, 16), boite);
    const int bord = std::max(1, rayon / 3);
    Disque(peintre, QColor(0, 255, 0), boite.adjusted(bord, bord, -bord, -bord));
}
