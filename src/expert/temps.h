#pragma once

// The engine's one time manager, for every clock it plays on: the window's, Hub's, DamExchange's
// and the match runner's. A budget for the move from the clock and the position, then, after
// each finished depth, whether to go on: longer when the best move changes late or its score
// drops, shorter when it has held for several depths, never past the hard limit.

#include "expert/moteur.h"
#include "rules/coup.h"
#include "rules/position.h"

#include <chrono>

namespace Expert {

// A side's clock when it is to move.
struct Pendule {
    std::chrono::milliseconds reste{0};     // on its clock now
    std::chrono::milliseconds increment{0}; // given back after each move
    int coupsAvantControle = 0;             // moves until its clock is filled again, 0: never
    std::chrono::milliseconds plafond{0};   // never more on one move, 0: no such bound
};

// The moves a game from this position may still ask of the side to move: more with more
// pieces on the board, never fewer than an ending needs.
int CoupsAttendus(const Dames::Position& position);

// The limits of a move on that clock: the time aimed at (vise) and the hard limit (temps).
Limites LimitesDuCoup(const Pendule& pendule, const Dames::Position& position);

// After each finished depth: whether the search has used its time. With a time aimed at, that
// time is stretched or shortened by what the depths found; with a fixed time a move, the next
// depth is not begun past half of it.
class Allure {
public:
    explicit Allure(const Limites& limites) : limites_(limites) {}
    bool Suffit(std::chrono::milliseconds ecoule, const Dames::Coup& meilleur, int score,
                int profondeur);
    // The share of the aimed time that the search may now take, in hundredths.
    int Facteur() const { return facteur_; }

private:
    void Juger(const Dames::Coup& meilleur, int score, int profondeur);

    Limites limites_;
    Dames::Coup precedent_{};
    bool premier_ = true;
    int scorePrecedent_ = 0;
    int stables_ = 0;     // the depths in a row with the same best move
    int instabilite_ = 0; // the best move's late changes, in hundredths, fading by half a depth
    int facteur_ = 100;
};

} // namespace Expert
