#pragma once

#include "platform/plateforme.h"

class TFeuilleDamier;

// What the game shows: the board picture, the piles of taken pieces and the window's
// background, drawn from the game's own state. The drawing (display/) implements it; a game
// given none plays the same and draws nothing, as the command line's analyses do.
class Vue {
public:
    virtual ~Vue() = default;

    // The pieces' pictures made anew, of side cote in window pixels, at this many screen
    // pixels per window pixel.
    virtual void PreparerPieces(int cote, int echelle) = 0;
    // One square of the board, as the game holds it.
    virtual void DessinerCase(const TFeuilleDamier& jeu, int carre) = 0;
    // The numbers of the squares, over the whole board just drawn.
    virtual void NumeroterCases(const TFeuilleDamier& jeu) = 0;
    // The piece just laid on top of the player's pile (or the computer's), on the window's
    // surface, the size of this client area.
    virtual void DessinerHautDuTas(const TFeuilleDamier& jeu, bool joueur, TTaille client) = 0;
    // The window's surface, the size of this client area: background, then both piles.
    virtual void PeindreFenetre(const TFeuilleDamier& jeu, TTaille client) = 0;
    // The background texture of this tag (1 light wood, 2 dark wood, 3 cork, 4 parchment).
    virtual void ChoisirFond(int tag) = 0;
    // The high-contrast board, or the usual ones; true when the pieces must be made anew.
    virtual bool ChoisirContraste(bool) { return false; }
};

// The view of a game that shows nothing.
Vue& SansVue();
