#pragma once

#include <QSize>

class QWidget;

// Gives a window of the game its usual size, or less when the screen's free area is smaller
// (a large scale factor, a small screen), and centres it there, its frame included.
void AjusterALEcran(QWidget& fenetre, QSize usuelle);
