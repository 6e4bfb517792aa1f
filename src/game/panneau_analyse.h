#pragma once

#include <string>
#include <vector>

// The analysis panel as plain data, which the window mirrors beside the board: the engine's
// view of the position shown, the score from White's side.
struct TPanneauAnalyse {
    bool Visible = false;
    std::string Entete; // the imported game's players, event and result, when there is one
    std::string Score;  // "+1,2"
    int Jauge = 500;    // White's chance of winning, in thousandths
    std::string Profondeur;
    // The best lines, best first, each its score then its moves as players write them.
    std::vector<std::string> Meilleurs;
    std::string Etat; // what the engine is doing, when it is not thinking
    // The best move's arrow, from square to square of the board through each landing of a
    // capture; empty: none.
    std::vector<int> Fleche;
    bool operator==(const TPanneauAnalyse&) const = default;
};
