#pragma once

// The learned evaluation: the board seen through sixteen overlapping regions, each region's
// contents an index into a table of weights, plus the material and a few global terms. The
// weights come from the trainer (src/learning) and live in a weights file (poids.h).

#include "expert/structure.h"
#include "rules/position.h"

#include <array>
#include <cstdint>

namespace Expert {

// Sixteen blocks of 4 × 4 squares of the board, 8 dark squares each, set every two rows and
// every two columns: each square but the edges' lies in four blocks, so a block sees the
// formations that span a neighbour's border (a man and its backers, a hook, a breakthrough)
// whole. A block is two adjacent squares of four successive rows, which in the bitboard are
// two bits at the same place of each row: its index is a handful of shifts, no loop over its
// squares. 3⁸ = 6561 contents a block keep the tables small enough to learn from a million
// games. The blocks see the men only: a king goes anywhere, its square tells little.
inline constexpr int NbRegions = 16;
inline constexpr int CasesParRegion = 8;
inline constexpr int IndicesParRegion = 6561; // 3 ^ CasesParRegion
// Turned half a turn, a block of the board is another block with the colours swapped: the
// first eight blocks carry weights, the other eight read them through that symmetry.
inline constexpr int RegionsAppariees = NbRegions / 2;

// The global terms, each the difference White less Black, with a middle-game and an ending
// weight like the regions'.
enum Global : int {
    Pions,     // men
    Dames_,    // kings
    Trait,     // +1 White to move, -1 Black
    Pas,       // steps the men could make to an empty square
    Echappees, // men that nothing can stop any more, while the other side has no king, each
               // counted 2 and a unit for each row it has come up
    NbGlobaux
};

// What the evaluation reads of a quiet position, White's view: the index of each region's
// contents (each of the last eight already turned into its twin's terms, with its sign),
// the global terms and the pieces left.
struct Traits {
    std::array<std::uint16_t, NbRegions> indices{};
    std::array<std::int8_t, NbGlobaux> globaux{};
    int pieces = 0;
};
// A region's weight counts +1 for the first eight regions, -1 for the last eight (read as the
// first eight's with the colours swapped).
constexpr int SigneRegion(int region) { return region < RegionsAppariees ? 1 : -1; }
constexpr int RegionAppariee(int region) {
    return region < RegionsAppariees ? region : NbRegions - 1 - region;
}

Traits LireTraits(const Dames::Position& position);
// A region's index read in its twin, turned half a turn: the squares in reverse order, the
// colours swapped.
int Retourner(int indice);

// The weights in the units of the file, eighths of a hundredth of a man, a middle-game and an
// ending weight each. The regions' tables are laid out in full, the last eight filled from
// the first, so that the evaluation reads one entry a region.
inline constexpr int Echelle = 8;
struct PaireDePoids {
    std::int16_t milieu = 0;
    std::int16_t finale = 0;
};
struct Poids {
    std::array<std::array<PaireDePoids, IndicesParRegion>, NbRegions> regions{};
    std::array<PaireDePoids, NbGlobaux> globaux{};
};

// The number of weights a file holds: the first eight regions' tables and the global terms,
// a middle-game and an ending weight each.
inline constexpr int NbPoidsAppris = 2 * (RegionsAppariees * IndicesParRegion + NbGlobaux);
// Identifies the layout above (regions, their squares, the global terms): a weights file made
// for another does not load.
std::uint32_t IdentifiantDisposition();

// What the position is worth to the side to move, in hundredths of a man.
int EvaluerMotifs(const Dames::Position& position, const Poids& poids);

} // namespace Expert
