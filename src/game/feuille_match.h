#pragma once

#include "platform/ligne_feuille.h"
#include "rules/pdn.h"
#include "rules/position.h"

#include <string>
#include <vector>

// One move of the record: the move as the rules know it, and as players write it.
struct TCoupNote {
    Dames::Coup Coup{};
    std::string Texte;
    bool operator==(const TCoupNote&) const = default;
};

// The game's record: every move of both sides since the position where the game began, new
// or opened from a file, which a game record written out names when it is not the usual one.
struct TFeuilleMatch {
    Dames::Position Depart = Dames::PositionDeDepart();
    std::vector<TCoupNote> Coups;
    // The position after the last move noted, with the side to move.
    Dames::Position Actuelle = Depart;
    // False once the board is one that the record cannot follow: more than twenty pieces a
    // side (a file made by hand), or a move that is none. Nothing more is noted then.
    bool Tenue = true;

    void Commencer(const Dames::Position& position);
    // Notes the move of the side to move that led to this position, the other side's turn;
    // false when nothing was noted, that side having not moved yet.
    bool Noter(const Dames::Position& apres);

    bool operator==(const TFeuilleMatch&) const = default;
};

// The position after that many moves of the record.
Dames::Position PositionApres(const TFeuilleMatch& feuille, std::size_t coups);

// The record in numbered rows, White's moves first; a game begun by Black shows "..." on
// White's side of its first row.
std::vector<TLigneFeuille> LignesFeuille(const TFeuilleMatch& feuille);

// The record of a game played elsewhere, each move written as it reads back whichever rules it
// was played under; and the record as a game to write out.
TFeuilleMatch FeuilleDeLaPartie(const Dames::Partie& partie);
Dames::Partie PartieDeLaFeuille(const TFeuilleMatch& feuille);
