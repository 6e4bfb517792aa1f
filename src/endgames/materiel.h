#pragma once

// The endgame tables: the value of every position of a few pieces under the official rules,
// made here by retrograde analysis. A table holds one material with White to move; a position
// with Black to move is read turned round (square n becomes 51 - n, the colours swap), so that
// each material is stored once.

#include "rules/position.h"

#include <string>
#include <vector>

namespace Finales {

// So many men and kings a side, the side to move first.
struct Materiel {
    int pions[2] = {0, 0};
    int dames[2] = {0, 0};

    int Pieces() const { return pions[0] + pions[1] + dames[0] + dames[1]; }
    // The same material with the other side to move.
    Materiel Inverse() const;
    bool operator==(const Materiel&) const = default;
};

Materiel MaterielDe(const Dames::Position& position);

// The file's name: "p1d2_p0d1" is one man and two kings to move against one king.
std::string Nom(const Materiel& materiel);

// The position seen from the other side: the board turned round, the colours swapped.
Dames::Position Retourner(const Dames::Position& position);
// The position with White to move, turned round if Black has it.
inline Dames::Position Normaliser(const Dames::Position& position) {
    return position.trait == Dames::Camp::Blanc ? position : Retourner(position);
}

// Every material of exactly so many pieces, each side one at least, in the order of their
// making: fewer men first, since a man crowned leads to the material with one king more.
std::vector<Materiel> MaterielsDe(int pieces);

} // namespace Finales
