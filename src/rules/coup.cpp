/*
 * Moves a full move list to a heap block twice as large: 128 moves, then 256, 512.
 */
#include "rules/coup.h"

#include <algorithm>

namespace Dames {

void ListeCoups::Agrandir() {
    std::vector<Coup> plus(2 * static_cast<std::size_t>(capacite_));
    // Copied before tas_ is replaced, because after a first growth coups_ points into it.
    std::copy(begin(), end(), plus.begin());
    tas_ = std::move(plus);
    coups_ = tas_.data();
    capacite_ = static_cast<int>(tas_.size());
}

} // namespace Dames
