#pragma once

// An exercise: a position where one move, often a sacrifice, wins by force, and the line that
// shows it. Every exercise is played under the official rules.

#include "rules/position.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Exercices {

// What the line wins: two men or more, a king, or a position the endgame tables hold as won.
enum class Motif : std::uint8_t { Pieces, Dame, Finale };
const char* NomDe(Motif motif); // "pieces", "dame", "finale"

inline constexpr int DifficulteMin = 1;
inline constexpr int DifficulteMax = 5;

struct Exercice {
    int id = 0;
    Dames::Position position{};
    // The moves of both sides, the solver's first, up to the position where the gain is made.
    std::vector<Dames::Coup> solution;
    int difficulte = DifficulteMin;
    // The shallowest depth from which the search keeps the first move and sees the gain.
    int profondeur = 0;
    Motif motif = Motif::Pieces;
};

// The difficulty of a line of so many plies that a search sees from this depth: the longer
// of the two, 3 plies a 1, 11 or more a 5.
int Difficulte(int plies, int profondeur);

// The solution as players write it, each move among the legal ones where it is played.
std::vector<std::string> NoterSolution(const Exercice& exercice);

} // namespace Exercices
