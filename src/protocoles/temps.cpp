#include "protocoles/temps.h"

#include <algorithm>

namespace Protocoles {

namespace {

// A clock for the whole game is shared as if forty moves were left: most games are decided
// by then, and a long one still has time for the moves that follow.
constexpr int CoupsSansControle = 40;
// Kept back for the line and the other side's clock to see the move in time.
constexpr std::chrono::milliseconds Reserve{100};
constexpr std::chrono::milliseconds Minimum{10};

} // namespace

std::chrono::milliseconds TempsDuCoup(std::chrono::milliseconds restant, int coupsRestants,
                                      std::chrono::milliseconds increment) {
    const int coups = coupsRestants > 0 ? coupsRestants : CoupsSansControle;
    const auto utilisable = std::max(restant - Reserve, std::chrono::milliseconds{0});
    // One move more than counted: the last one must not have to be played in the reserve.
    const auto part = utilisable / (coups + 1) + increment * 3 / 4;
    return std::max(Minimum, std::min(part, utilisable / 2));
}

} // namespace Protocoles
