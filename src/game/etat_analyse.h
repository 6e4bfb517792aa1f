#pragma once

#include "game/panneau_analyse.h"
#include "game/textes_analyse.h"
#include "rules/position.h"
#include "study/analyste.h"

#include <cstddef>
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
    bool Inversee = false;                   // the board's side the arrow was drawn for
    // How far the panel thinks ("Limite de l'analyse") and how many lines it shows; the tests
    // ask less.
    Etude::LimitesAnalyse Limites = LimiteAnalyseParDefaut;
    std::size_t Lignes = 3;
    // The pause asked by the player, held over the positions shown until he resumes.
    bool Suspendue = false;
};
