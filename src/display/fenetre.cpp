#include "display/affichage.h"
#include "game/feuille_damier.h"

#include <QPainter>

#include <algorithm>

namespace {

void DessinerTas(TAffichage& ecran, int nombre,
                 const std::array<TPoint, PiecesParCamp + 1>& positions, const QImage& sprite) {
    // A count out of 0..20 never reads a slot that the piles do not have.
    const int pieces = std::clamp(nombre, 0, static_cast<int>(PiecesParCamp));
    for (int k = 1; k <= pieces; ++k) ecran.DessinerPieceDuTas(positions[k], sprite);
}

} // namespace

// The paint of the main window: the background texture tiled down to and including the
// cut row and column, then both piles, always shown as men.
void TAffichage::PeindreFenetre(const TFeuilleDamier& jeu, TTaille client) {
    if (ImageFond.width() == 0) return;
    AjusterFenetre(client);
    // Tiled at the screen's own pixels: on a HiDPI screen the texture stays sharp.
    const int largeur = ImageFond.width();
    const int hauteur = ImageFond.height();
    {
        QPainter peintre(&Fenetre);
        for (int a = 0; a <= Fenetre.width() / largeur; ++a)
            for (int b = 0; b <= Fenetre.height() / hauteur; ++b)
                peintre.drawImage(a * largeur, b * hauteur, ImageFond);
    }
    const bool inverse = jeu.CouleurInverse;
    DessinerTas(*this, jeu.TasJoueur, jeu.PositionsTasJoueur, Sprite(PionJoueur, inverse));
    DessinerTas(*this, jeu.TasOrdi, jeu.PositionsTasOrdi, Sprite(PionOrdi, inverse));
}

// A pile's count is its top slot.
void TAffichage::DessinerHautDuTas(const TFeuilleDamier& jeu, bool joueur, TTaille client) {
    AjusterFenetre(client);
    const int haut = joueur ? jeu.TasJoueur : jeu.TasOrdi;
    const auto& positions = joueur ? jeu.PositionsTasJoueur : jeu.PositionsTasOrdi;
    DessinerPieceDuTas(positions[haut], Sprite(joueur ? PionJoueur : PionOrdi, jeu.CouleurInverse));
}
