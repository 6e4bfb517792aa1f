#pragma once

#include "endgames/materiel.h"

#include <cstdint>
#include <optional>

namespace Finales {

// Positions of one material, White to move, numbered 0..Taille()-1 by combinations: White's
// men on their 45 squares (6..50), Black's on theirs (1..45), then White's kings among the
// squares the men leave, Black's among those left after. Only the men may overlap: those
// numbers hold no position, and are few.
class Indexeur {
public:
    explicit Indexeur(const Materiel& materiel);

    std::uint64_t Taille() const { return taille_; }
    // The number of a position of this material with White to move.
    std::uint64_t Indice(const Dames::Position& position) const;
    // The position of a number; none where two men would share a square.
    std::optional<Dames::Position> Position(std::uint64_t indice) const;

private:
    Materiel materiel_;
    std::uint64_t nombres_[4]; // White's men, Black's men, White's kings, Black's kings
    std::uint64_t taille_;
};

// n choose k, for the 50 squares and up to the twenty pieces of a side.
std::uint64_t Combinaisons(int n, int k);

} // namespace Finales
