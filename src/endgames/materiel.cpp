/*
 * Describes positions by their material and turns them round so that the side to move is always
 * counted as White. MaterielDe normalises before counting, which lets a position find its table
 * whichever side has the move. MaterielsDe sets the order in which the tables are made.
 */
#include "endgames/materiel.h"

#include <algorithm>

namespace Finales {

using Dames::Bitboard;
using Dames::Camp;

Materiel Materiel::Inverse() const {
    Materiel inverse;
    inverse.pions[0] = pions[1];
    inverse.pions[1] = pions[0];
    inverse.dames[0] = dames[1];
    inverse.dames[1] = dames[0];
    return inverse;
}

// With Black to move, one black king against two white men gives p0d1_p2d0: the mover's pieces
// come first.
Materiel MaterielDe(const Dames::Position& position) {
    const Dames::Position vue = Normaliser(position);
    Materiel materiel;
    for (std::size_t camp = 0; camp < 2; ++camp) {
        materiel.pions[camp] = Dames::Compter(vue.pieces[camp] & ~vue.dames);
        materiel.dames[camp] = Dames::Compter(vue.pieces[camp] & vue.dames);
    }
    return materiel;
}

std::string Nom(const Materiel& materiel) {
    return "p" + std::to_string(materiel.pions[0]) + "d" + std::to_string(materiel.dames[0]) +
           "_p" + std::to_string(materiel.pions[1]) + "d" + std::to_string(materiel.dames[1]);
}

namespace {

Bitboard Tourner(Bitboard cases) {
    Bitboard tournees = 0;
    Dames::PourChaque(cases, [&](int bit) {
        // Square 6 becomes 45 and 50 becomes 1, so the squares of White's men fall exactly on
        // those of Black's. Turning twice gives back the same set.
        tournees |=
            Dames::Bit(Dames::BitDeCase(Dames::NbCasesJouables + 1 - Dames::CaseDuBit(bit)));
    });
    return tournees;
}

} // namespace

Dames::Position Retourner(const Dames::Position& position) {
    Dames::Position retournee;
    retournee.pieces[0] = Tourner(position.pieces[1]);
    retournee.pieces[1] = Tourner(position.pieces[0]);
    // One mask holds the kings of both sides, so it is turned but not swapped.
    retournee.dames = Tourner(position.dames);
    retournee.trait = Dames::Adversaire(position.trait);
    return retournee;
}

std::vector<Materiel> MaterielsDe(int pieces) {
    std::vector<Materiel> materiels;
    for (int pions = 0; pions <= pieces; ++pions)
        for (int trait = 1; trait < pieces; ++trait)
            for (int pionsTrait = 0; pionsTrait <= std::min(trait, pions); ++pionsTrait) {
                const int pionsAutre = pions - pionsTrait;
                // The other side cannot have more men than pieces. For two pieces this leaves king
                // against king, king against man, man against king and man against man.
                if (pionsAutre > pieces - trait) continue;
                Materiel materiel;
                materiel.pions[0] = pionsTrait;
                materiel.dames[0] = trait - pionsTrait;
                materiel.pions[1] = pionsAutre;
                materiel.dames[1] = pieces - trait - pionsAutre;
                materiels.push_back(materiel);
            }
    return materiels;
}

} // namespace Finales
