#pragma once

#include "game/composants.h"

#include <QLabel>
#include <QTimer>

#include <functional>
#include <optional>

// The clock beside the board: the game's panel, and its timer, whose ticks go to the game.
// The line of the side whose time runs, the computer's above, the player's below, stands on
// a band of its own colour.
class PanneauPendule : public QLabel {
public:
    PanneauPendule(QWidget* parent, std::function<void()> tic);
    void Synchroniser(const TPanel& panneau, const TTimer& minuterie,
                      std::optional<bool> quiTourne);
    // The band under the running side's line; empty when no time runs.
    QRect Bande() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QTimer minuterie_;
    std::optional<bool> quiTourne_;
};
