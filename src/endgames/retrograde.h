#pragma once

#include "endgames/connues.h"

#include <functional>
#include <string>
#include <vector>

namespace Finales {

struct Bilan {
    std::uint64_t positions = 0; // those that exist, with White to move
    std::uint64_t gains = 0, nulles = 0, pertes = 0;
    int passes = 0; // of the retrograde analysis, the longest win in plies
};

// The values of a material and of its inverse (one table when they are the same), by
// retrograde analysis: the positions with a capture due, a crowning or no move are valued
// from the smaller tables, which connues must hold; then each position lost makes those that
// lead to it won, and a position whose moves all lead to won ones is lost. What is left is
// drawn.
std::vector<Valeurs> Retrograder(const Materiel& materiel, const Connues& connues, int fils,
                                 std::vector<Bilan>& bilans);

} // namespace Finales
