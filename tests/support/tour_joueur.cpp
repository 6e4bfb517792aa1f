#include "support/tour_joueur.h"
#include "game/input/souris.h"
#include "support/coups_legaux.h"

testing::AssertionResult JouerPremierCoup(TFeuilleDamier& jeu) {
    int rafle = 0;
    do {
        const std::vector<Coup> coups = CoupsLegaux(jeu.Plateau, rafle);
        if (coups.empty()) return testing::AssertionFailure() << "aucun coup permis";
        const auto [origine, arrivee] = coups.front();
        if (GlisserPiece(jeu, origine, arrivee) != Glisse::Jouee)
            return testing::AssertionFailure() << "coup refusé : " << origine << "-" << arrivee;
        rafle = jeu.RaflePion != 0 ? jeu.RaflePion : jeu.RafleDame;
    } while (rafle != 0);
    return testing::AssertionSuccess();
}
