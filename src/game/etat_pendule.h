#pragma once

#include "game/composants.h"
#include "game/pendule.h"

#include <optional>

// The game's clock and the band that shows it.
struct TEtatPendule {
    TPendule Pendule;
    TCadence Cadence; // the clock of the next game
    TPanel Panel;
    std::optional<bool> QuiTourne; // the side whose time runs, true for the player
    TTimer Minuterie;
};
