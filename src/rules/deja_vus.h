#pragma once

#include "rules/cases.h"

#include <cstdint>
#include <vector>

namespace Dames {

// The states that a capture sequence has already passed through: a square with a set of
// pieces taken. Another path to the same state leads to the same endings, so it is followed
// once, and no ending is noted twice; under the game's own rules a few kings otherwise follow
// millions of paths to ten thousand moves. A table that keeps its room from one search to the
// next, so that a search allocates only while it grows, and is emptied by a new generation
// rather than wiped.
class DejaVus {
public:
    void Recommencer();
    // True the first time the state is seen since Recommencer.
    bool Premiere(int ici, Bitboard prises);

private:
    void Agrandir();
    std::size_t Place(std::uint64_t cle) const;
    void Ranger(std::size_t k, std::uint64_t cle);

    std::vector<std::uint64_t> cles_;
    std::vector<std::uint32_t> generations_;
    std::uint32_t generation_ = 0;
    std::size_t nombre_ = 0;
    int decalage_ = 64;
};

} // namespace Dames
