#pragma once

#include "game/panneau_analyse.h"
#include "rules/position.h"
#include "study/analyste.h"

#include <cstdint>
#include <memory>
#include <optional>

// The analysis panel: the engine's view of the position shown, thought in a thread of its
// own, never the computer's. It follows the position after every event.
struct TEtatAnalyse {
    TPanneauAnalyse Panneau;
    std::unique_ptr<Etude::Analyste> Analyste;
    std::uint64_t Demande = 0;
    std::optional<Dames::Position> Position; // the position analysed
    // How deep the panel thinks, in plies after each move; the tests ask less.
    int Profondeur = 20;
};
