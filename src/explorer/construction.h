#pragma once

// The index built over PDN files of any size: read in pieces of whole games, each within what
// the PDN reader takes, so that a collection of a hundred thousand games is read as its games
// come, with the progress told and a stop heard between two games.

#include "explorer/index.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Explorateur {

struct Avancement {
    std::uintmax_t lus = 0;     // bytes of the file read so far
    std::uintmax_t taille = 0;  // the file's
    std::uint32_t ajoutees = 0; // games added
    std::uint32_t refusees = 0; // games whose tags or moves the reader refused, left out
};

// Adds each game of the file to the index; a game refused at a move counts up to it.
// `suivre` hears of each piece read and of the end; false from it stops, the games added so
// far kept, each whole. The French reason when the file cannot be read.
std::optional<std::string> AjouterFichier(Index& index, const std::filesystem::path& chemin,
                                          const std::function<bool(const Avancement&)>& suivre,
                                          Avancement* bilan = nullptr);

} // namespace Explorateur
