#include "study/valeur.h"

#include "rules/generation.h"

namespace Etude {

namespace {

// Far past any chain of lone moves a game holds; it only bounds a loop of kings.
constexpr int ForcesMax = 40;

} // namespace

Valeur Evaluer(Expert::Moteur& moteur, Dames::Position position, Dames::Regles regles,
               std::span<const Dames::Position> historique, const Expert::Limites& limites,
               const std::function<void()>& pompe) {
    std::vector<Dames::Coup> forces;
    Dames::ListeCoups coups;
    for (Dames::GenererCoups(position, regles, coups);
         coups.Taille() == 1 && static_cast<int>(forces.size()) < ForcesMax;
         Dames::GenererCoups(position, regles, coups)) {
        forces.push_back(coups[0]);
        position.Jouer(coups[0]);
    }
    Valeur valeur;
    if (coups.EstVide()) {
        valeur.score = -(Expert::Gain - static_cast<int>(forces.size()));
    } else {
        const Expert::Resultat resultat =
            moteur.Chercher(position, regles, historique, limites, {}, pompe);
        valeur.score = resultat.dernier.score;
        valeur.variante = resultat.dernier.variante;
    }
    // Each forced move hands the score to the other side.
    if (forces.size() % 2 == 1) valeur.score = -valeur.score;
    forces.insert(forces.end(), valeur.variante.begin(), valeur.variante.end());
    valeur.variante = std::move(forces);
    return valeur;
}

} // namespace Etude
