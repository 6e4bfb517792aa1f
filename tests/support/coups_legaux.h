#pragma once

#include "game/board/codes.h"

#include <utility>
#include <vector>

using Coup = std::pair<int, int>;

// The player's moves worked out by the rules of the game from the board alone, not by the
// code under test. Only one fact of a position is not on its board: whether a capture sequence
// is in progress, and by which piece. The caller knows it from its own last move (Suite::rafle)
// and passes that square as rafle, 0 when the player's turn has just begun.
std::vector<Coup> CoupsLegaux(const TPlateau& plateau, int rafle = 0);

// One of those moves played by the rules: the marks of the last move wiped as the piece is
// taken in hand, its square marked as left, a piece taken gone at once. rafle is the square of
// the piece that must capture again, 0 when the move hands the turn to the computer.
struct Suite {
    TPlateau plateau;
    int rafle;
};
Suite JouerCoup(const TPlateau& plateau, Coup coup);
