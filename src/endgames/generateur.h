#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Finales {

struct Commande {
    int pieces = 4;                // every table of 2 to so many pieces
    std::filesystem::path dossier; // where they are written, and found again on a new run
    int fils = 1;
    std::function<void(const std::string&)> journal; // a line a table, in French
};

// Makes every table not yet in the folder, smallest first, each checked against its moves
// before it is written: a run stopped midway goes on where it stopped. An error in French, or
// nothing.
std::string GenererTables(const Commande& commande);

} // namespace Finales
