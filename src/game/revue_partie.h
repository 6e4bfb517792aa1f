#pragma once

#include "game/feuille_match.h"
#include "study/revue.h"

#include <string>
#include <vector>

// The review of the game as plain data, which its window mirrors: its progress while the
// engine looks at each position, then the score after each move from White's side for the
// graph, each move's mark, the move the board shows, and the count of marks of each side.
struct TRevuePartie {
    bool Visible = false;
    bool EnCours = false;
    int Faites = 0;
    int Total = 0;
    std::vector<int> Scores;
    std::vector<Etude::Marque> Marques;
    int Montre = -1; // the move whose position the board shows, from 0; -1 none
    std::string Bilan;
    bool operator==(const TRevuePartie&) const = default;
};

// The moves reviewed, and the record they are the moves of: its marks belong to that record,
// and to a record that goes on from it.
struct TCoupsRevus {
    TFeuilleMatch Feuille;
    std::vector<Etude::CoupRevu> Coups;
    // Whether the record shown holds the record reviewed, its first moves the same.
    bool Suit(const TFeuilleMatch& feuille) const;
};
