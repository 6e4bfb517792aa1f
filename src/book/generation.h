#pragma once

#include "book/journal.h"

#include <ostream>

namespace Livres {

// The opening book made from the opening position: the moves of each position scored by
// searches of our own engine to a fixed depth, the best few within a margin kept and their
// positions taken further, ply after ply; then the lines the engine meets (book/lignes.h).
// With a sort depth, every move is first scored at that shallower depth and only the best
// candidates searched deep. Deterministic: the same engine gives the same book, on any number
// of threads. Writes the book's file (expert/livre.h) to `sortie`, the progress on standard
// error; throws std::runtime_error with the French reason when the journal cannot serve.
void Generer(const Reglages& reglages, std::ostream& sortie);

} // namespace Livres
