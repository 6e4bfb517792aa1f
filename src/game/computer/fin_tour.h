#pragma once

// How the computer's turn ended.
enum class TFinTour {
    Gagne,       // the computer had nothing left: the player has won
    Prise,       // the chosen capture was played
    Pas,         // the chosen plain step was played
    SecoursPion, // the fallback step of a man
    SecoursDame, // the fallback move of a king
    Aucun,       // nothing could move: the turn was not handed over
    Interrompu,  // the game was replaced or closed during the turn
};
