#pragma once

#include "finales/valeurs.h"

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace Finales {

// The file of one table, "<nom>.qfin": a header (the format's mark and version, the material,
// the number of positions, the block size), the index of the blocks (where each begins and
// its CRC-32), then the blocks, each the values of PositionsParBloc positions, two bits each,
// compressed by zlib. The header and the index carry their own CRC-32. A position is read
// from its block alone.
inline constexpr std::uint32_t VersionFormat = 1;
inline constexpr std::uint32_t PositionsParBloc = 1 << 14;
inline constexpr const char* ExtensionTable = ".qfin";

// An error in French, or nothing: the file is written beside its place, then renamed, so that
// a run stopped midway leaves no half table.
std::string EcrireTable(const Valeurs& valeurs, const std::filesystem::path& chemin);

// A table's file, mapped and checked whole when opened: a damaged or truncated one is refused.
class FichierTable {
public:
    // The file, or why it is refused, in French.
    static std::variant<std::unique_ptr<FichierTable>, std::string>
    Ouvrir(const std::filesystem::path& chemin, const Materiel& attendu);
    ~FichierTable();
    FichierTable(const FichierTable&) = delete;
    FichierTable& operator=(const FichierTable&) = delete;

    const Indexeur& Index() const { return indexeur_; }
    // Empty when the block does not decompress to its size: never a wrong value.
    std::optional<Valeur> Lire(std::uint64_t indice) const;
    // Every value, for the making of the next tables.
    std::optional<Valeurs> Tout() const;

private:
    FichierTable(const Materiel& materiel, const std::uint8_t* debut, std::size_t taille);
    std::string Controler();
    bool Decompresser(std::uint32_t bloc, std::uint8_t* octets) const;

    Materiel materiel_;
    Indexeur indexeur_;
    const std::uint8_t* debut_;
    std::size_t taille_;
    std::uint32_t blocs_ = 0;

    // The blocks read last, a few of them by number: a search probes near where it probed.
    static constexpr std::size_t Cache = 64;
    struct Ligne {
        std::uint32_t bloc = UINT32_MAX;
        std::array<std::uint8_t, PositionsParBloc / 4> octets;
    };
    mutable std::mutex garde_;
    mutable std::unique_ptr<std::array<Ligne, Cache>> cache_;
};

} // namespace Finales
