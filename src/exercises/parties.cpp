/*
 * Plays one game of the engine against itself and collects the positions where the side to move
 * has a choice. A generator seeded from graine and numero draws a random opening, a strength for
 * each side and a noise seed. The engine then plays on until a draw, a missing move, too few
 * pieces or the ply cap ends the game.
 */
#include "exercises/parties.h"
#include "exercises/chercheur.h"
#include "rules/generation.h"
#include "rules/nulles.h"

#include <random>

namespace Exercices {

namespace {

// Steps from the club player's to the candidate master's: weak enough to blunder, strong
// enough that a blunder is not the rule.
constexpr int PasMin = 5;
constexpr int PasMax = 8;
constexpr int PliesAuHasardMax = 6;
constexpr int Plafond = 200;
// Fewer pieces than this, and the tables or plain counting decide.
constexpr int PiecesMin = 6;

} // namespace

std::vector<Dames::Position> PositionsDeLaPartie(std::uint64_t graine, std::uint64_t numero,
                                                 Expert::Moteur& joueur) {
    std::seed_seq graines{graine, numero};
    std::mt19937_64 hasard(graines);
    Dames::Position depart = Dames::PositionDeDepart();
    Dames::ListeCoups coups;
    // The remainder runs from 0 to 4, so the opening has 2 to 6 random plies.
    const int auHasard = 2 + static_cast<int>(hasard() % (PliesAuHasardMax - 1));
    for (int ply = 0; ply < auHasard; ++ply) {
        Dames::GenererCoups(depart, Dames::Regles::Officielles, coups);
        depart.Jouer(coups[static_cast<int>(hasard() % static_cast<unsigned>(coups.Taille()))]);
    }
    const auto tirerPas = [&] {
        return PasMin + static_cast<int>(hasard() % (PasMax - PasMin + 1));
    };
    // The order of the draws from hasard is part of the result: taking bruit first would change
    // the games a graine gives.
    const int pas[2] = {tirerPas(), tirerPas()};
    const std::uint64_t bruit = hasard();
    joueur.NouvellePartie();
    joueur.UtiliserLivre(nullptr);
    Dames::SuiviNulle partie(depart);
    std::vector<Dames::Position> positions;
    Expert::Limites limites;
    limites.livre = false;
    for (int ply = 0; ply < Plafond && partie.Etat() == Dames::Nulle::Aucune; ++ply) {
        const Dames::Position& ici = partie.Actuelle();
        if (Dames::Compter(ici.Occupees()) < PiecesMin) break;
        if (Libre(ici)) positions.push_back(ici);
        // Adding the ply gives each move its own noise seed, yet the same one when the game is
        // played again.
        joueur.ChoisirForce(pas[Dames::Indice(ici.trait)], bruit + static_cast<std::uint64_t>(ply));
        const auto resultat =
            joueur.Chercher(ici, Dames::Regles::Officielles, partie.Historique(), limites);
        if (!resultat.trouve) break;
        partie.Jouer(resultat.coup);
    }
    return positions;
}

} // namespace Exercices
