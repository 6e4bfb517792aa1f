#pragma once

#include "game/panneau_analyse.h"
#include "platform/qt/feuille_match_qt.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The analysis panel: a small window beside the board that copies the game's panel, the
// score and its gauge, the depth, the best line and the three best moves.
class FenetreAnalyse : public QWidget {
public:
    explicit FenetreAnalyse(QWidget* parent);

    void Montrer(const TPanneauAnalyse& panneau, const QRect& place);
    QLabel* Score() const { return score_; }
    QProgressBar* Jauge() const { return jauge_; }
    QLabel* Variante() const { return variante_; }
    QLabel* Meilleurs() const { return meilleurs_; }

private:
    QLabel* score_;
    QProgressBar* jauge_;
    QLabel* profondeur_;
    QLabel* variante_;
    QLabel* meilleurs_;
    QLabel* etat_;
    TPanneauAnalyse copie_;
};

// The best move's arrow over the board, from the centre of one square to another's; the
// mouse passes through it to the board.
class FlecheDamier : public QWidget {
public:
    explicit FlecheDamier(QWidget* parent);
    void Placer(int de, int a, int tailleCase);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int de_ = 0;
    int a_ = 0;
    int tailleCase_ = 0;
};

// Where the study's windows go, frames included: beside the board on the side the Feuille de
// match leaves, clear of the piles and the clock; the analysis at the top, the review below it.
QRect ColonneEtude(const QRect& libre, const QRect& damier, const QRect& feuille,
                   const TAbords& abords);
QRect PlaceAnalyse(const QRect& colonne);
QRect PlaceRevue(const QRect& colonne);
