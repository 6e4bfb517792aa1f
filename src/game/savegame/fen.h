#pragma once

#include "game/board/codes.h"

#include <string>

// The position in the FEN notation that 10 x 10 draughts programs accept: the side to move,
// then White's and Black's pieces by their standard numbers 1..50, kings marked K, as in
// "W:W31,32,K46:B1,2". The numbers count from White's side: with the player on black the
// board, always drawn with the player at the bottom, is turned round. The player moves.
std::string PositionFen(const TPlateau& plateau, bool couleurInverse);
