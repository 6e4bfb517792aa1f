#include "display/affichage.h"
#include "game/feuille_damier.h"

#include <QPainter>

#include <algorithm>

namespace {

void DessinerTas(TAffichage& ecran, int nombre, const std::array<QPoint, 21>& positions,
                 const QImage& sprite) {
    // A count out of 0..20 never reads a slot that the piles do not have.
    const int pieces = std::clamp(nombre, 0, static_cast<int>(PiecesParCamp));
    for (int k = 1; k <= pieces; ++k) ecran.DessinerPieceDuTas(positions[k], sprite);
}

} // namespace

// The paint of the main window: the background texture tiled down to and including the
// cut row and column, then both piles, always shown as men.
void TFeuilleDamier::FormPaint() {
    TAffichage& ecran = Affichage();
    if (ecran.ImageFond.width() == 0) return;
    ecran.AjusterFenetre(plateforme_.TailleClient());
    // Tiled at the screen's own pixels: on a HiDPI screen the texture stays sharp.
    const int largeur = ecran.ImageFond.width();
    const int hauteur = ecran.ImageFond.height();
    {
        QPainter peintre(&ecran.Fenetre);
        for (int a = 0; a <= ecran.Fenetre.width() / largeur; ++a)
            for (int b = 0; b <= ecran.Fenetre.height() / hauteur; ++b)
                peintre.drawImage(a * largeur, b * hauteur, ecran.ImageFond);
    }
    DessinerTas(
        ecran, TasJoueur, ecran.PositionsTasJoueur, ecran.Sprite(PionJoueur, CouleurInverse));
    DessinerTas(ecran, TasOrdi, ecran.PositionsTasOrdi, ecran.Sprite(PionOrdi, CouleurInverse));
}
