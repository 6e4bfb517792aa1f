#pragma once

// The games the collection is found in: the expert against itself at the middle steps of its
// ladder, whose noise and shallow searches leave combinations on the board. Each game follows
// from its graine and number alone, so that a run resumed or spread over threads finds the
// same positions.

#include "expert/moteur.h"

#include <cstdint>
#include <vector>

namespace Exercices {

// The positions of game `numero` where the side to move is free to choose, in the order played.
std::vector<Dames::Position> PositionsDeLaPartie(std::uint64_t graine, std::uint64_t numero,
                                                 Expert::Moteur& joueur);

} // namespace Exercices
