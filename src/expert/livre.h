#pragma once

#include "rules/position.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Expert {

// The opening book: positions of the first plies from the opening position, each with the
// moves worth playing there and their scores from deep searches of our own engine, then the
// lines it meets further, to the twentieth ply, with its own best move alone (scripts/livre
// remakes it with tools/generators/livre.cpp). The file, "livre.txt":
//   quadrelle-livre 1
//   FEN COUP SCORE [COUP SCORE ...]     (a line a position, scores for the side to move)
//   somme HEX                           (FNV-1a, 64 bits, of every line before it)
class Livre {
public:
    struct Choix {
        Dames::Coup coup;
        int score;
    };

    // A position of the book and its moves, best first.
    using Ligne = std::pair<Dames::Position, std::vector<Choix>>;

    // The book, or why the file is refused, in French.
    static std::variant<Livre, std::string> Lire(const std::filesystem::path& chemin);

    // The moves of a position, best first; empty when the book does not hold it.
    const std::vector<Choix>* Chercher(const Dames::Position& position) const;
    // A move within Marge of the best, drawn at random: games differ, never for a move the
    // book scores clearly worse.
    std::optional<Choix> Choisir(const Dames::Position& position, std::mt19937& hasard) const;
    // The moves of a position that Choisir draws among: those within Marge of the first, the best.
    static std::span<const Choix> AuChoix(const std::vector<Choix>& choix);
    std::size_t Taille() const { return positions_.size(); }

    // A line of the file, "FEN COUP SCORE [COUP SCORE ...]", or why it is refused.
    static std::variant<Ligne, std::string> LireLigne(const std::string& ligne);

    static constexpr int Marge = 10;
    static constexpr const char* Entete = "quadrelle-livre 1";
    static constexpr std::uint64_t SommeDepart = 0xcbf29ce484222325;
    // The sum with one more line, its end of line counted.
    static std::uint64_t Sommer(std::uint64_t somme, const std::string& ligne);

private:
    std::map<std::uint64_t, std::vector<Choix>> positions_;
};

// The book of the program, read once on first use from its data folder ("livre/livre.txt"
// next to it, or under share/quadrelle once installed); none if missing or refused.
const Livre* LivreCommun();

} // namespace Expert
