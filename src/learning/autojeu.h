#pragma once

// The expert against itself, for the positions the trainer learns from: from an opening of
// the list and a few random plies, each move a search of a fixed number of nodes, so that a
// game is the same from the same graine on any machine and any number of threads.

#include "expert/moteur.h"
#include "expert/motifs.h"
#include "learning/donnees.h"

#include <chrono>
#include <functional>
#include <optional>

namespace Apprentissage {

struct ReglagesAutojeu {
    std::vector<Dames::Position> ouvertures;
    std::uint32_t graine = 1;
    std::uint32_t noeuds = 5000;
    // Random plies after the opening, from half this many to this many, for games that differ.
    int pliesAuHasard = 8;
    // A game that reaches it is drawn.
    int plafond = 400;
    const Expert::Poids* poids = nullptr; // null: the hand-written evaluation
};

// The positions of game number `numero` where no capture is due for either side, but for the
// endings the rules cut short, each with the game's result.
std::vector<Echantillon> JouerPartie(const ReglagesAutojeu& reglages, std::uint32_t numero,
                                     Expert::Moteur& moteur);

struct Avancement {
    std::uint64_t parties = 0;   // in the file, the earlier runs' included
    std::uint64_t positions = 0; // likewise
    std::uint64_t jouees = 0;    // by this run
    std::chrono::duration<double> ecoule{};
};

// Plays on from the file's last game up to `parties` games, on `fils` threads, writing the
// games in their order; montrer hears of it about every second. The French reason if the
// file could not be written.
std::optional<std::string> Autojeu(const ReglagesAutojeu& reglages, EcrivainDonnees& donnees,
                                   std::uint64_t parties, int fils,
                                   const std::function<void(const Avancement&)>& montrer);

} // namespace Apprentissage
