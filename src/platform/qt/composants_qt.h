#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>

// The widgets of the main window. They paint what the game holds and pass the mouse on to
// it; none keeps a state of its own that the game does not have.

// A panel of the window, with its text: it keeps the mouse to itself, as a window of its
// own would, so that moves over it never count as moves over the window's background.
class Panneau : public QLabel {
public:
    using QLabel::QLabel;
    // A text longer than the panel shows its beginning, cut short by "…", and the whole of it
    // in the panel's tooltip; the screen reader reads it whole.
    void Ecrire(const QString& texte);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString Visible() const;
};

// The board's panel: maroon, a raised bevel outside and inside a border of four pixels.
class PanneauCentre : public Panneau {
public:
    using Panneau::Panneau;

protected:
    void paintEvent(QPaintEvent*) override;
};

// Shows part of a picture held elsewhere (the board, the window's surface), at its own size.
class VueImage : public QWidget {
public:
    explicit VueImage(QWidget* parent, std::function<void(QPainter&, const QRect&)> peindre);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&, const QRect&)> peindre_;
};

// A piece picture: a sprite shown where its key colour is not.
class ImagePiece : public QWidget {
public:
    using QWidget::QWidget;
    // A sprite drawn at this many screen pixels per window pixel.
    void MontrerSprite(const QImage& sprite, int echelle);
    qint64 Cle() const { return cle_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap pixmap_;
    qint64 cle_ = 0;
};

// The frame over one square: a hollow rectangle three pixels wide that the mouse passes
// through.
class CadreCase : public QWidget {
public:
    explicit CadreCase(QWidget* parent);
    void Colorer(QColor couleur);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor couleur_ = Qt::white;
};

// The part of a sprite that is not its key colour, as a picture with transparency.
QPixmap SansCouleurCle(const QImage& image, QColor cle);

// Whether this text differs from the one last given to this object; remembers it if so.
// Most passes of the window's copy change nothing, and this compares without converting.
bool TexteChange(QObject* objet, const std::string& texte);
