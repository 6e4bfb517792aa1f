#pragma once

#include <QColor>
#include <QImage>

// The high-contrast board: plain squares, flat pieces in thick outlines. A white piece is
// told from the dark square by its face, a black one by its ring; both differ from the
// square by far more than the 7:1 of the strictest reading guidelines.
namespace Contraste {

inline const QColor CaseClaire(255, 255, 255);
inline const QColor CaseFoncee(0, 0, 80);
inline const QColor FaceBlanche(255, 255, 255);
// Pure black is transparent to the sprites' copy: the darkest colour drawn is near black.
inline const QColor FaceNoire(16, 16, 16);
inline const QColor AnneauNoir(255, 230, 0);
inline const QColor Trait(16, 16, 16);

// The contrast ratio of two colours, from their relative luminance (sRGB), 1 to 21.
double Rapport(QColor a, QColor b);

// A man or a king filling the sprite, on its key colour.
void DessinerPiece(QImage& sprite, bool blanche, bool dame, QColor fond);

} // namespace Contraste

// The mark of a square the piece in hand may reach: a lime disc in a dark ring, in the middle
// of the square whose corner is (x, y).
void MarquerCoupPossible(QImage& image, int x, int y, int cote);
