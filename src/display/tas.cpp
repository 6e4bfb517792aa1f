#include "game/tas.h"
#include "display/affichage.h"
#include "game/feuille_damier.h"

namespace {

// Lays one taken piece on the pile and draws it at once at its own slot; a full pile takes
// no more, and so no slot past the twentieth is ever read.
void Empiler(std::uint8_t& tas, const std::array<QPoint, 21>& positions, TAffichage& ecran,
             const QImage& sprite) {
    const std::uint8_t avant = tas;
    PoserAuTas(tas, 1);
    if (tas != avant) ecran.DessinerPieceDuTas(positions[tas], sprite);
}

} // namespace

void TFeuilleDamier::AjouterTasJoueur() {
    TAffichage& ecran = Affichage();
    ecran.AjusterFenetre(plateforme_.TailleClient());
    Empiler(TasJoueur, ecran.PositionsTasJoueur, ecran, ecran.Sprite(PionJoueur, CouleurInverse));
    plateforme_.FenetreDessinee();
}

void TFeuilleDamier::AjouterTasOrdi() {
    TAffichage& ecran = Affichage();
    ecran.AjusterFenetre(plateforme_.TailleClient());
    Empiler(TasOrdi, ecran.PositionsTasOrdi, ecran, ecran.Sprite(PionOrdi, CouleurInverse));
    NbPrises = 0;
    plateforme_.FenetreDessinee();
}
