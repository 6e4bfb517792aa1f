#pragma once

#include "expert/moteur.h"

#include <functional>
#include <span>
#include <vector>

namespace Etude {

// What a position is worth to its side to move, and the line expected from it.
struct Valeur {
    int score = 0;
    std::vector<Dames::Coup> variante;
};

// The engine's search, but through the moves that are forced: the engine plays a lone move
// without a search, and its score there, taken before a capture the other side must make,
// would say nothing. A side without a move has lost. pompe is the engine's, every few
// milliseconds of search.
Valeur Evaluer(Expert::Moteur& moteur, Dames::Position position, Dames::Regles regles,
               std::span<const Dames::Position> historique, const Expert::Limites& limites,
               const std::function<void()>& pompe = {});

} // namespace Etude
