#pragma once

#include "rules/position.h"

#include <string>
#include <variant>
#include <vector>

namespace Apprentissage {

// A list of openings, one FEN a line, blank lines and lines opening with # left out; the
// French reason when the file cannot be read, holds a bad FEN or none at all.
std::variant<std::vector<Dames::Position>, std::string> LireOuvertures(const std::string& chemin);

} // namespace Apprentissage
