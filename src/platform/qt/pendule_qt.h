#pragma once

#include "game/composants.h"

#include <QLabel>
#include <QTimer>

#include <functional>

// The clock beside the board: the game's panel, and its timer, whose ticks go to the game.
class PanneauPendule : public QLabel {
public:
    PanneauPendule(QWidget* parent, std::function<void()> tic);
    void Synchroniser(const TPanel& panneau, const TTimer& minuterie);

private:
    QTimer minuterie_;
};
