#pragma once

#include <QWidget>

#include <optional>
#include <string>

// Any cadence of a game, modal: the game's time, from a second to ten hours, and the seconds
// added a move, up to a minute; written as the settings keep it ("600+5"), nothing when the
// player cancels. The cadence proposed is written so too.
std::optional<std::string> ChoisirUneCadence(QWidget* parent, const std::string& proposee);
