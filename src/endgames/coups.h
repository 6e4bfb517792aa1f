#pragma once

#include "endgames/tables.h"

namespace Finales {

// The value of the position and the moves that keep it (to a position of the value opposite
// for the other side), if the tables hold the position and every one its moves lead to.
struct Jugement {
    Valeur valeur;
    std::vector<Dames::Coup> coups;
};
std::optional<Jugement> Juger(const Dames::Position& position, const Tables& tables);

} // namespace Finales
