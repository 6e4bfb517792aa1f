#pragma once

#include "expert/moteur.h"
#include "game/revue_partie.h"
#include "study/revue_en_fond.h"

#include <chrono>
#include <cstdint>
#include <memory>

// The review of the game: the engine looks at each position of the record in a thread, and
// marks each move; the marks go to the Feuille de match, the graph to its window.
struct TEtatRevue {
    TRevuePartie Panneau;
    TCoupsRevus Coups;
    Expert::Limites Limites{.temps = std::chrono::milliseconds(300)};
    std::unique_ptr<Etude::RevueEnFond> EnFond;
    std::uint64_t Numero = 0; // the review under way; its older results are dropped
};
