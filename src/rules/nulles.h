#pragma once

#include "rules/position.h"

#include <span>
#include <vector>

namespace Dames {

// Why the official rules declare a game drawn.
enum class Nulle : std::uint8_t {
    Aucune,
    Repetition,     // the same position a third time, the same side to move
    VingtCinqCoups, // 25 moves of each side, kings only, no capture
    SeizeCoups,     // three pieces, one a king at least, against a lone king: 16 moves each
    CinqCoups,      // two pieces at most, one a king, against a lone king: 5 moves each
};

// Twenty-five moves of each side with kings only and no capture draw the game: counted in
// plies, the moves of both sides.
inline constexpr int PliesDeDames = 2 * 25;

// A capture or a man's move: no position before it can come again.
inline bool Irreversible(const Position& avant, const Coup& coup) {
    return coup.EstPrise() || !(avant.dames & Bit(coup.depart));
}

// The endings that the official rules cut short, by the material alone.
enum class Finale : std::uint8_t { Aucune, Seize, Cinq };
Finale FinaleDe(const Position& position);

// The counters of a game that the draws need, kept move after move.
class SuiviNulle {
public:
    explicit SuiviNulle(const Position& depart);

    // Plays a legal move of the current position.
    void Jouer(const Coup& coup);
    const Position& Actuelle() const { return positions_.back(); }
    Nulle Etat() const;
    // The positions since the last capture or man move, oldest first, the current one
    // excluded: the only ones it could repeat.
    std::span<const Position> Historique() const {
        return std::span(positions_).first(positions_.size() - 1);
    }

private:
    std::vector<Position> positions_;
    Finale finale_;
    int coupsEnFinale_ = 0;
};

} // namespace Dames
