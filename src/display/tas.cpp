#include "display/affichage.h"
#include "game/feuille_damier.h"
#include "game/tas.h"

namespace {

int PiecesPrises(std::uint8_t code) { return code == DameJoueur || code == DameOrdi ? 2 : 1; }

// Lays the taken pieces one by one on the pile and draws each at once at its own slot; a
// full pile takes no more, and so no slot past the twentieth is ever read.
void Empiler(std::uint8_t& tas, int pieces, const std::array<QPoint, 21>& positions,
             TAffichage& ecran, const QImage& sprite) {
    for (int piece = 0; piece < pieces; ++piece) {
        const std::uint8_t avant = tas;
        PoserAuTas(tas, 1);
        if (tas == avant) return;
        ecran.DessinerPieceDuTas(positions[tas], sprite);
    }
}

} // namespace

void TFeuilleDamier::AjouterTasJoueur(std::uint8_t code) {
    TAffichage& ecran = Affichage();
    ecran.AjusterFenetre(plateforme_.TailleClient());
    Empiler(TasJoueur, PiecesPrises(code), ecran.PositionsTasJoueur, ecran,
            ecran.Sprite(PionJoueur, CouleurInverse));
    plateforme_.FenetreDessinee();
}

void TFeuilleDamier::AjouterTasOrdi(std::uint8_t code) {
    TAffichage& ecran = Affichage();
    ecran.AjusterFenetre(plateforme_.TailleClient());
    Empiler(TasOrdi, PiecesPrises(code), ecran.PositionsTasOrdi, ecran,
            ecran.Sprite(PionOrdi, CouleurInverse));
    NbPrises = 0;
    plateforme_.FenetreDessinee();
}
