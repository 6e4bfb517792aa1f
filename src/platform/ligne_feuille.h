#pragma once

#include <string>

// A row of the game's record as the "Feuille de match" shows it: the move number, White's
// move and Black's answer.
struct TLigneFeuille {
    int Numero = 0;
    std::string Blancs;
    std::string Noirs;
    // The move whose position the board shows: 0 White's, 1 Black's, -1 neither.
    int Montre = -1;
    bool operator==(const TLigneFeuille&) const = default;
};
