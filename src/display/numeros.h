#pragma once

#include <QImage>

// Stamps the numbers 1..50 of the playable squares on the light squares of a board of
// squares of side cote: each on the light square beside its own, in the corner touching it.
void EcrireNumeros(QImage& dessin, int cote);
