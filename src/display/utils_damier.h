#pragma once

#include <QColor>
#include <QImage>

// The small drawing module of the pieces: it knows nothing of the game. Rectangles and
// ellipses run from their top-left corner to their bottom-right one, which is excluded.

// The key colour of every sprite: its pixels are transparent.
inline const QColor Aqua(0, 255, 255);

// Copies the top-left largeur x hauteur pixels of source onto destination at (x, y), except
// those of the source's key colour (its top-left pixel) and those of pure black.
void CopierTransparent(int x, int y, int largeur, int hauteur, const QImage& source,
                       QImage& destination);

// A man, or a king (two stacked men), filling the box (x, y, largeur, hauteur) of image.
void DessinerPion(QImage& image, int x, int y, int largeur, int hauteur, QColor piece, QColor fond);
void DessinerDame(QImage& image, int x, int y, int largeur, int hauteur, QColor piece, QColor fond);

// The grey outline of a man's base: the mark of a square that a piece has just left.
void DessinerContour(QImage& image, int x, int y, int largeur, int hauteur);
