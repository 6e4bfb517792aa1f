#pragma once

#include "game/board/codes.h"
#include "rules/position.h"

#include <optional>

namespace Dames {

// The one place where the game's board meets the standard squares. The game keeps 100 cells,
// column + 10 x row, row 0 at the top, its codes telling the player's pieces from the
// computer's; it draws the player at the bottom. The player has White, or Black with
// CouleurInverse, and then the board is the standard one turned round: square 1 is then the
// bottom right.
constexpr Camp CampDuJoueur(bool couleurInverse) {
    return couleurInverse ? Camp::Noir : Camp::Blanc;
}

// The cell of the game's board that holds a square, and back; -1 for a cell that is not one.
int IndexDuBit(int bit, bool couleurInverse);
int BitDeLIndex(int index, bool couleurInverse);

// The game's position with this side to move; nothing when a side has more than twenty pieces,
// which no game reaches. A vacated square is empty.
std::optional<Position> PositionDuPlateau(const TPlateau& plateau, bool couleurInverse, Camp trait);
// The same, whatever the number of pieces: what a saved game holds, to be written.
Position PiecesDuPlateau(const TPlateau& plateau, bool couleurInverse, Camp trait);
TPlateau PlateauDeLaPosition(const Position& position, bool couleurInverse);

} // namespace Dames
