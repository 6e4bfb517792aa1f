#pragma once

#include "game/panneau_analyse.h"
#include "platform/qt/feuille_match_qt.h"

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;

// The analysis panel: a small window beside the board that copies the game's panel, the
// imported game's players, the score and its gauge, the depth, the best lines, and the button
// of the pause, which is the menu's item.
class FenetreAnalyse : public QWidget {
public:
    FenetreAnalyse(QWidget* parent, QAction* pause);

    void Montrer(const TPanneauAnalyse& panneau, const QRect& place);
    QLabel* Entete() const { return entete_; }
    QLabel* Score() const { return score_; }
    QProgressBar* Jauge() const { return jauge_; }
    QLabel* Meilleurs() const { return meilleurs_; }
    QLabel* Etat() const { return etat_; }
    QPushButton* Pause() const { return pause_; }

private:
    QLabel* entete_;
    QLabel* score_;
    QProgressBar* jauge_;
    QLabel* profondeur_;
    QLabel* meilleurs_;
    QLabel* etat_;
    QPushButton* pause_;
    TPanneauAnalyse copie_;
};

// The best move's arrow over the board, from the centre of a square to the next one's, through
// each landing of a capture; the mouse passes through it to the board.
class FlecheDamier : public QWidget {
public:
    explicit FlecheDamier(QWidget* parent);
    void Placer(const std::vector<int>& cases, int tailleCase);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<int> cases_;
    int tailleCase_ = 0;
};

// Where the study's windows go, frames included: beside the board on the side the Feuille de
// match leaves, clear of the piles and the clock; the analysis at the top, the review below it.
QRect ColonneEtude(const QRect& libre, const QRect& damier, const QRect& feuille,
                   const TAbords& abords);
QRect PlaceAnalyse(const QRect& colonne);
QRect PlaceRevue(const QRect& colonne);
