#pragma once

#include <QColor>
#include <QImage>

#include <optional>

// A drawing canvas over an RGB32 image, with a pen and a brush, in the manner of the window
// system's: aliased, 1-pixel pen, right and bottom edges excluded, and a flood fill.
class Toile {
public:
    explicit Toile(QImage& image) : image_(image) {}

    QColor Stylo = Qt::black;
    // No value: shapes are hollow.
    std::optional<QColor> Pinceau = QColor(Qt::white);

    void Rectangle(int x1, int y1, int x2, int y2);
    // A hollow ellipse, with the pen, that never leaves its box.
    void Ellipse(int x1, int y1, int x2, int y2);
    // From (x, y1) down to (x, y2), the end point excluded.
    void LigneVerticale(int x, int y1, int y2);
    // Floods the 4-connected area of pixels of the colour surface that holds (x, y) with
    // the brush.
    void Remplir(int x, int y, QColor surface);

private:
    void Point(int x, int y, QRgb couleur);

    QImage& image_;
};
