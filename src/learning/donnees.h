#pragma once

// The positions of the self-play games, with each game's result, as the trainer reads them.
// One file, little-endian: a header of 32 bytes ("QPAR", format version u16, 0 u16, the games
// u64 and the positions u64 it holds, the graine u32 and the node budget a move u32 they were
// played with), then 32 bytes a position: White's, Black's and the kings' squares (u64 each,
// the bitboard of the draughts room), the game's number (u32), the side to move (u8, 0 White),
// the result (u8: 0 Black won, 1 drawn, 2 White won) and the ply (u16). The header is
// written after the positions it counts: a run cut short resumes from its last whole game.

#include "rules/position.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Apprentissage {

enum class Issue : std::uint8_t { GainNoir, Nulle, GainBlanc };

struct Echantillon {
    Dames::Position position;
    std::uint32_t partie = 0;
    Issue issue = Issue::Nulle;
    std::uint16_t ply = 0;
};

struct EnteteDonnees {
    std::uint64_t parties = 0;
    std::uint64_t positions = 0;
    std::uint32_t graine = 0;
    std::uint32_t noeuds = 0;
};

inline constexpr std::uint16_t VersionDonnees = 1;
inline constexpr std::size_t TailleEnteteDonnees = 32;
inline constexpr std::size_t TailleEchantillon = 32;

// Appends whole games to a file, a new one or one a run left, which it takes up after its
// last whole game.
class EcrivainDonnees {
public:
    // The French reason when the file cannot be opened or is not a file of positions.
    static std::variant<EcrivainDonnees, std::string>
    Ouvrir(const std::string& chemin, std::uint32_t graine, std::uint32_t noeuds);
    EcrivainDonnees(EcrivainDonnees&& autre) noexcept;
    EcrivainDonnees& operator=(EcrivainDonnees&&) = delete;
    ~EcrivainDonnees();

    const EnteteDonnees& Entete() const { return entete_; }
    bool Ajouter(const std::vector<Echantillon>& partie);
    // Writes the header for the games added so far; false when the disk refused.
    bool Valider();

private:
    EcrivainDonnees(std::FILE* fichier, EnteteDonnees entete)
        : fichier_(fichier), entete_(entete) {}
    std::FILE* fichier_;
    EnteteDonnees entete_;
};

// Each position of the file in turn; the French reason when it cannot be read whole.
std::optional<std::string> ParcourirDonnees(const std::string& chemin,
                                            const std::function<void(const Echantillon&)>& voir);
std::variant<std::vector<Echantillon>, std::string> LireDonnees(const std::string& chemin);

} // namespace Apprentissage
