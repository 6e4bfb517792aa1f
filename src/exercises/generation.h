#pragma once

// The making of the collection: self-play games, each position examined, the exercises found
// written to a journal game by game, so that a run stopped takes up after its last whole game
// and a run on any number of threads finds the same ones.
//   partie N<TAB>POSITIONS             (game N done, so many positions examined)
//   N<TAB>ID<TAB>FEN<TAB>...           (an exercise of game N, ID its position's rank there)
// Each game's exercises come before its "partie" line.

#include "exercises/chercheur.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Exercices {

struct ReglagesGeneration {
    std::uint64_t graine = 1;
    std::uint64_t parties = 1000;
    int fils = 1;
    ReglagesChercheur chercheur;
};

struct AvancementGeneration {
    std::uint64_t parties = 0;   // done, the earlier runs' included
    std::uint64_t positions = 0; // examined, likewise
    std::uint64_t trouves = 0;   // exercises found, likewise
    std::chrono::duration<double> ecoule{};
};

// What a journal holds so far: each game done with its exercises, by game.
struct Journal {
    struct Partie {
        std::uint64_t positions = 0;
        std::vector<Exercice> exercices;
    };
    std::map<std::uint64_t, Partie> parties;
};

// The journal's whole games; a game cut short at its end is left out. Why it cannot be read.
std::variant<Journal, std::string> LireJournal(const std::filesystem::path& chemin);

// Plays and examines the games the journal lacks, up to reglages.parties, appending to it;
// montrer hears of each game done. Why it stopped, in French, or nothing.
std::optional<std::string> Generer(const ReglagesGeneration& reglages,
                                   const std::filesystem::path& journal,
                                   const std::function<void(const AvancementGeneration&)>& montrer);

// The collection of a journal: its exercises by game and rank, each position once, numbered
// from 1.
std::vector<Exercice> Rassembler(const Journal& journal);

} // namespace Exercices
