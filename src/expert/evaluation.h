#pragma once

#include "draughts/position.h"

namespace Expert {

// What a quiet position is worth to the side to move, in hundredths of a man.
int Evaluer(const Dames::Position& position);

} // namespace Expert
