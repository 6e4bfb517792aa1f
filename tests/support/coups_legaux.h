#pragma once

#include "game/feuille_damier.h"

#include <utility>
#include <vector>

using Coup = std::pair<int, int>;

// The player's moves, worked out from the rules of the game rather than from the code under
// test: the captures of the pieces the hover offers while one is due, else the plain moves.
std::vector<Coup> CoupsLegaux(const TFeuilleDamier& jeu);
