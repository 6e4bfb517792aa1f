#pragma once

#include <string>
#include <vector>

// The analysis panel as plain data, which the window mirrors beside the board: the engine's
// view of the position shown, the score from White's side.
struct TPanneauAnalyse {
    bool Visible = false;
    std::string Score; // "+1,2"
    int Jauge = 500;   // White's chance of winning, in thousandths
    std::string Profondeur;
    std::string Variante;               // the best line, as players write it
    std::vector<std::string> Meilleurs; // the three best moves and their scores
    std::string Etat;                   // what the engine is doing, when it is not thinking
    // The best move's arrow, from square to square of the board (0, a light square: none).
    int FlecheDe = 0;
    int FlecheA = 0;
    bool operator==(const TPanneauAnalyse&) const = default;
};
