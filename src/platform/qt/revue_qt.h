#pragma once

#include "game/revue_partie.h"

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// The evaluation graph: the score after each move, White's advantage up, each marked move a
// dot of its mark's colour, the move the board shows a line; a click gives that move.
class GrapheRevue : public QWidget {
public:
    GrapheRevue(QWidget* parent, std::function<void(int)> clic);
    void Montrer(const TRevuePartie& revue);
    // Where a move's point lies, for the tests that click it.
    QPoint Point(int coup) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double Pas() const;
    TRevuePartie revue_;
    std::function<void(int)> clic_;
};

// "Analyser la partie": the progress of the review and its cancel button, then the graph and
// the count of each side's marks.
class FenetreRevue : public QWidget {
public:
    FenetreRevue(QWidget* parent, std::function<void(int)> clic, std::function<void()> annuler);
    void Montrer(const TRevuePartie& revue, const QRect& place);
    QLabel* Bilan() const { return bilan_; }

private:
    QProgressBar* progression_;
    QLabel* etat_;
    QPushButton* annuler_;
    GrapheRevue* graphe_;
    QLabel* bilan_;
};
