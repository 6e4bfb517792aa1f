#pragma once

#include <chrono>

namespace Protocoles {

// The time one move may take, from what is left on the clock, the moves still to play in it
// (0 when the clock must last the whole game) and what each move gives back.
std::chrono::milliseconds TempsDuCoup(std::chrono::milliseconds restant, int coupsRestants,
                                      std::chrono::milliseconds increment);

} // namespace Protocoles
