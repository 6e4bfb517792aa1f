#pragma once

#include <QImage>

// Stamps the numbers 1..50 of the playable squares on the light squares of a board of
// squares of side cote: each on the light square beside its own, in the corner touching it.
// The numbers are the standard ones, counted from White's side: with couleurInverse the
// player, at the bottom, has Black, and square 1 is the bottom right.
void EcrireNumeros(QImage& dessin, int cote, bool couleurInverse);
