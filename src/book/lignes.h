#pragma once

#include "book/journal.h"

#include <map>
#include <string>
#include <vector>

namespace Livres {

// Beyond its first rows, the book follows the lines the engine meets: for each colour it may
// play, its own move (the first rows' moves within the book's margin, else the best of a search
// to the book's depth) against every reply the engine itself gives at three budgets, up to
// `prolonger` plies. Returns the lines of the positions the book plays in that the first rows
// do not hold, in the order met: the same on any number of threads.
std::vector<std::string> Prolonger(const std::map<std::string, std::vector<Note>>& rangs,
                                   const Reglages& reglages, Journal& journal);

} // namespace Livres
