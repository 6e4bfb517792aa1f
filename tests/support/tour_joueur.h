#pragma once

#include "game/feuille_damier.h"

#include <gtest/gtest.h>

// A turn of the player: the first legal move, with every capture of its sequence, dragged
// with the mouse; the computer answers. Fails when no move is legal or the game refuses one.
testing::AssertionResult JouerPremierCoup(TFeuilleDamier& jeu);
