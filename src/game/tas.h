#pragma once

#include "board/codes.h"

#include <cstdint>

// The captured piles count pieces, 0..20 a side, and serve as slot numbers for the drawing.
// A crowning takes the king's second piece from the pile; with an empty pile there is none
// to take, and the count stays at 0 rather than wrapping round.
inline void PrendreAuTas(std::uint8_t& tas) {
    if (tas > 0) --tas;
}

// A capture puts one piece (a man) or two (a king) on the pile; never past twenty.
inline void PoserAuTas(std::uint8_t& tas, int pieces) {
    tas = static_cast<std::uint8_t>(tas + pieces > PiecesParCamp ? PiecesParCamp : tas + pieces);
}
