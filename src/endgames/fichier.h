#pragma once

#include "endgames/valeurs.h"

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

// A table's file, checked whole when opened: a damaged, truncated or made-up one, or anything
// but a regular file, is refused. Its blocks are read when needed, never mapped: a file cut
// or rewritten while the program runs gives a short read or a block that no longer matches
// its CRC, and the table is then dropped for the rest of the run, never a fault nor a wrong
// value.
class FichierTable {
public:
    // The file, or why it is refused, in French.
    static std::variant<std::unique_ptr<FichierTable>, std::string>
    Ouvrir(const std::filesystem::path& chemin, const Materiel& attendu);
    ~FichierTable();
    FichierTable(const FichierTable&) = delete;
    FichierTable& operator=(const FichierTable&) = delete;

    const Indexeur& Index() const { return indexeur_; }
    // Empty when the block cannot be read back as it was checked: never a wrong value.
    std::optional<Valeur> Lire(std::uint64_t indice) const;
    // Every value, for the making of the next tables.
    std::optional<Valeurs> Tout() const;

private:
    FichierTable(const Materiel& materiel, int fd);
    std::string Controler(std::uint64_t taille);
    std::string ControlerIndex(const std::uint8_t* index, std::uint64_t origine,
                               std::uint64_t donnees);
    std::string ControlerBlocs() const;
    bool LireA(std::uint64_t position, std::uint8_t* octets, std::size_t taille) const;
    bool LireBloc(std::uint32_t bloc, std::uint8_t* octets) const;

    Materiel materiel_;
    Indexeur indexeur_;
    int fd_;
    std::uint32_t blocs_ = 0;
    // Where each block begins in the file, then where the last one ends; each block's CRC.
    std::vector<std::uint64_t> debuts_;
    std::vector<std::uint32_t> crcs_;

    // The blocks read last, a few of them by number: a search probes near where it probed.
    static constexpr std::size_t Cache = 64;
    struct Ligne {
        std::uint32_t bloc = UINT32_MAX;
        std::array<std::uint8_t, PositionsParBloc / 4> octets;
    };
    mutable std::mutex garde_;
    mutable std::unique_ptr<std::array<Ligne, Cache>> cache_;
    // A compressed block as read, before its check; the longest of the file.
    mutable std::vector<std::uint8_t> tampon_;
    mutable bool perdue_ = false;
};

} // namespace Finales
