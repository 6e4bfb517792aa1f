#pragma once

#include "rules/position.h"

#include <cstdint>
#include <vector>

namespace Dames {

// The number of positions reached after 1, 2, ..., profondeur plies (at least 1), each depth
// counted in the same walk of the tree. Captures that are one move (Coup's ==) count once. The
// last ply is counted, not played.
std::vector<std::uint64_t> Perft(const Position& position, Regles regles, int profondeur);

} // namespace Dames
