#pragma once

#include "game/feuille_damier.h"
#include "platform/headless/plateforme_sans_ecran.h"
#include "support/coups_legaux.h"

#include <vector>

// The game itself as the judge of the player's moves: a game of its own, stopped before the
// computer's turn, on which moves are tried with the mouse.
class JugeDesCoups {
public:
    JugeDesCoups();

    // The moves that the game accepts in a position of the player's turn, sorted: every piece
    // of the player dragged to every square of its diagonals (a drop anywhere else is no move
    // of any piece, as the move's own tests check). The position is the board as the turn
    // began and the captures already played in it.
    std::vector<Coup> CoupsAcceptes(const TPlateau& debutTour, const std::vector<Coup>& joues);

private:
    void Placer(const TPlateau& debutTour, const std::vector<Coup>& joues);

    PlateformeSansEcran plateforme_;
    TFeuilleDamier jeu_{plateforme_};
};
