#pragma once

#include "game/board/codes.h"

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

// The pile of one side read from a position: what its men and kings (two pieces each) lack
// of twenty. A king crowned while the pile was empty leaves one piece too many on the board,
// and the pile then stays at 0.
inline std::uint8_t CompterTas(const TPlateau& plateau, std::uint8_t pion, std::uint8_t dame) {
    int pieces = 0;
    for (std::uint8_t code : plateau) pieces += code == pion ? 1 : code == dame ? 2 : 0;
    return static_cast<std::uint8_t>(pieces >= PiecesParCamp ? 0 : PiecesParCamp - pieces);
}
