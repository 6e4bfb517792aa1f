#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

namespace {

// The width of the dark marble's picture control caps the square's side.
constexpr int LargeurImageMarbre = 80;

// One loop of the pile positions: for i = 1..nombre, the computer's slot premiereOrdi + i at
// (R + xOrdi + ρ, Hb − yOrdi − 10·i), then the player's slot premiereJoueur + i at
// (xJoueur + ρ, yJoueur − 10·i). Every stack grows upward, ten pixels a piece.
struct BoucleTas {
    int nombre;
    int premiereOrdi, xOrdi, yOrdi;
    int premiereJoueur, xJoueur, yJoueur;
};
constexpr BoucleTas BouclesTas[] = {
    {5, 15, 50, 190, 0, 20, 160},
    {4, 0, 15, 120, 5, 15, 80},
    {3, 4, 60, 130, 9, 80, 60},
    {5, 7, 80, 70, 12, 80, 120},
    {3, 12, 10, 85, 17, 80, 200},
};

} // namespace

void TFeuilleDamier::PreparerAffichage() {
    const TTaille client = plateforme_.TailleClient();
    // One less than the largest tenth of the room left by the client area and the status
    // bar; a client area too small for any keeps the previous size.
    for (int i = 100; i >= 10; --i) {
        if (10 * i < client.Hauteur - 50 && 10 * i < client.Largeur) {
            TailleCase = i - 1;
            break;
        }
    }
    if (LargeurImageMarbre < TailleCase) TailleCase = LargeurImageMarbre;
    PlacerDamier();
    const int cote = Geometrie::CotePiece(TailleCase);
    for (TImage* image : {&ImagePionB, &ImagePionN, &ImageDameB, &ImageDameN})
        image->Width = image->Height = cote;
    vue_.PreparerPieces(cote, plateforme_.EchellePixels());
}

void TFeuilleDamier::PlacerDamier() {
    using namespace Geometrie;
    const TTaille client = plateforme_.TailleClient();
    // The board picture fills the panel's inside, within its border and both bevels.
    ImageDessin.Left = ImageDessin.Top = DebutDessin;
    ImageDessin.Width = ImageDessin.Height = 10 * TailleCase - 1;
    PanelCentre.Width = PanelCentre.Height = ImageDessin.Width + 2 * DebutDessin;
    PanelCentre.Left = (client.Largeur - PanelCentre.Width) / 2;
    PanelCentre.Top = (client.Hauteur - PanelCentre.Height - HauteurBarreEtat) / 2;
    PlacerPendule();

    const int droite = PanelCentre.Left + PanelCentre.Width;
    const int bas = plateforme_.HauteurFenetre() - HauteurBarreEtat;
    std::uniform_int_distribution<int> rho(0, 9);
    for (const BoucleTas& b : BouclesTas) {
        for (int i = 1; i <= b.nombre; ++i) {
            const int xOrdi = droite + b.xOrdi + rho(Hasard);
            PositionsTasOrdi[b.premiereOrdi + i] = {xOrdi, bas - b.yOrdi - 10 * i};
            const int xJoueur = b.xJoueur + rho(Hasard);
            PositionsTasJoueur[b.premiereJoueur + i] = {xJoueur, b.yJoueur - 10 * i};
        }
    }
}
