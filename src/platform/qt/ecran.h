#pragma once

#include <QSize>

class QWidget;

// What the window's frame (title bar and borders) adds to its size: guessed until the window
// manager has framed it once.
QSize CadreFenetre(const QWidget& fenetre);

// Gives a window of the game its usual size, or less when the screen's free area is smaller
// (a large scale factor, a small screen), and centres it there, its frame included.
void AjusterALEcran(QWidget& fenetre, QSize usuelle);
