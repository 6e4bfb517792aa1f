#pragma once

// The opening explorer's index: for each position of the first plies of a collection of
// games, the moves played there, each with its games, its wins, draws and losses for the side
// to move, and the last game that played it. A game added updates it in place; a query costs
// a few probes, however many games it holds.

#include "rules/pdn.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Explorateur {

// An opening's explorer looks this deep into each game: past it, games hardly meet again.
inline constexpr int PliesIndexes = 40;

struct Compte {
    std::uint32_t parties = 0;
    std::uint32_t gains = 0; // for the side to move
    std::uint32_t nulles = 0;
    std::uint32_t pertes = 0;
    std::uint32_t derniere = 0; // the number of the last game, from 1 in the order added
};

struct CoupJoue {
    Dames::Coup coup;
    Compte compte;
};

class Index {
public:
    // The game's first PliesIndexes plies; its number is the count of games so far. A game
    // that visits a position twice counts there once.
    void Ajouter(const Dames::Partie& partie);

    std::uint32_t NombreParties() const { return static_cast<std::uint32_t>(libelles_.size()); }
    // The games that reached the position, and the moves they played there, most played first.
    std::uint32_t Parties(const Dames::Position& position) const;
    std::vector<CoupJoue> Coups(const Dames::Position& position) const;
    // "White - Black, Event, Date" of game `numero` (from 1), from its tags.
    const std::string& Libelle(std::uint32_t numero) const { return libelles_.at(numero - 1); }

    // Its file (explorer/fichier.cpp tells its format); the French reason on
    // failure. A file refused leaves the index as it was.
    std::optional<std::string> Enregistrer(const std::filesystem::path& chemin) const;
    static std::variant<Index, std::string> Charger(const std::filesystem::path& chemin);

    struct Entree {
        std::uint64_t cle = 0; // 0: free
        Compte compte;
    };

private:
    Entree* Trouver(std::uint64_t cle);
    const Entree* Trouver(std::uint64_t cle) const;
    Entree& Inserer(std::uint64_t cle);
    void Agrandir();
    // Room for so many entries without growing, on an empty index.
    void Preparer(std::size_t entrees);
    void Compter(std::uint64_t cle, int resultat);

    std::vector<Entree> entrees_;
    std::size_t occupees_ = 0;
    std::vector<std::string> libelles_;
};

// The legal moves of a position under either rules: a game of the game's own may play a
// capture the official rules forbid.
void CoupsPossibles(const Dames::Position& position, std::vector<Dames::Coup>& coups);

} // namespace Explorateur
