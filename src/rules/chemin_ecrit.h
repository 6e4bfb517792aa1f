#pragma once

#include "rules/rafles.h"

#include <span>

namespace Dames {

// Whether the capture, legal in the position, can be played along a path that lands on these
// squares (bits) in this order: its start first, its end last, and between them some of the
// squares it lands on, those between left out, as files write a king's long capture with only
// some of its turns. The pieces taken under the rules given: under the official ones they stay
// on the board until the end, under the game's own they leave at once. Each state followed is
// paid for out of the effort; once it is spent, false.
bool PasseParLesCases(const Position& position, Regles regles, const Coup& prise,
                      std::span<const int> cases, Effort& effort);

} // namespace Dames
