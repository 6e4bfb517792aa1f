#include "endgames/coups.h"
#include "rules/generation.h"

namespace Finales {

std::optional<Jugement> Juger(const Dames::Position& position, const Tables& tables) {
    const auto valeur = tables.Sonder(position);
    if (!valeur) return std::nullopt;
    Jugement jugement{*valeur, {}};
    Dames::ListeCoups coups;
    Dames::GenererCoups(position, Dames::Regles::Officielles, coups);
    for (const Dames::Coup& coup : coups) {
        Dames::Position suivante = position;
        suivante.Jouer(coup);
        // A side left without pieces has lost: no table holds it.
        const auto apres = suivante.De(suivante.trait) ? tables.Sonder(suivante) : Valeur::Perte;
        if (!apres) return std::nullopt;
        if (Oppose(*apres) == *valeur) jugement.coups.push_back(coup);
    }
    return jugement;
}

} // namespace Finales
