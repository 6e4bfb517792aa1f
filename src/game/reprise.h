#pragma once

#include "game/board/codes.h"
#include "game/feuille_match.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The game as it stood when a turn of the player began: what a take-back brings back. The
// lists of captures, the counters and the lamps are worked out again as the turn begins.
struct TDebutTour {
    TPlateau Plateau{};
    TPlateau PlateauAvant{}; // for the review of that turn
    std::uint8_t TasJoueur = 0;
    std::uint8_t TasOrdi = 0;
    bool RevuePossible = false; // the computer has moved since the game began
    TFeuilleMatch Feuille;
    std::uint8_t ArriveeOrdi = 0; // the landing square framed, 0 when none
};

// The player's turns of the game, the one in play at Courant; those after it were taken back
// and can be replayed until the player moves again.
struct THistorique {
    std::vector<TDebutTour> Tours;
    std::size_t Courant = 0;
    // The turns before this one belong to a game that has just ended, kept until the player's
    // first move in the next game so that its last move can still be taken back; the ended
    // game's file name, or the name of the file it was imported from, waits beside them.
    std::size_t DebutPartie = 0;
    std::string NomPartieTerminee;
    std::string NomImporteTermine;
    // Set when a game ends: the next game keeps its turns.
    bool Terminee = false;
};
