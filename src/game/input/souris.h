#pragma once

#include "game/feuille_damier.h"

// How one drag of a piece ended.
enum class Glisse {
    SansImage,   // the hover showed no picture over the origin
    AppuiRefuse, // the press took nothing in hand
    Remise,      // the piece went back to its square
    Jouee,       // the move was played
};

// One move made with the mouse as a player makes it: hover over the origin square, press on
// the picture shown there, drag it until it rests over the drop square, release.
Glisse GlisserPiece(TFeuilleDamier& jeu, int origine, int arrivee);
