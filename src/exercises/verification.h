#pragma once

// The checker: whether an exercise of the collection still holds. The quick check reads the
// line alone; the deep one searches the position again as the finder did.

#include "exercises/chercheur.h"

#include <optional>
#include <string>

namespace Exercices {

// Free to choose, each move legal in turn, the gain reached at the line's end and not before,
// the difficulty that of its length and depth: else what is wrong, in French.
std::optional<std::string> VerifierLigne(const Exercice& exercice, const Finales::Tables* tables);

// The same, then the finder's verdict on the position again: the same solution, depth and
// motif, its first move a man better than any other in the deep search and the tables.
std::optional<std::string> VerifierAFond(const Exercice& exercice, Chercheur& chercheur,
                                         const Finales::Tables* tables);

} // namespace Exercices
