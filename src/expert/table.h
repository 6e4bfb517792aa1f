#pragma once

#include "rules/coup.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace Expert {

// What a score stored for a position means: exact, at least (the search cut above beta), or
// at most (no move reached alpha).
enum class Borne : std::uint8_t { Aucune, Exacte, Basse, Haute };

// The best move is kept by its squares and a fold of the pieces it takes, enough to find it
// again among the legal moves.
struct CoupRange {
    std::uint8_t depart = 0;
    std::uint8_t arrivee = 0;
    std::uint16_t prises = 0;

    static std::uint16_t Plier(Dames::Bitboard prises) {
        return static_cast<std::uint16_t>(prises ^ (prises >> 16) ^ (prises >> 32) ^
                                          (prises >> 48));
    }
    static CoupRange De(const Dames::Coup& coup) {
        return {coup.depart, coup.arrivee, Plier(coup.prises)};
    }
    bool Designe(const Dames::Coup& coup) const {
        return depart == coup.depart && arrivee == coup.arrivee && prises == Plier(coup.prises);
    }
    bool Existe() const { return depart != arrivee || prises != 0; }
};

struct Entree {
    std::int16_t score = 0;
    std::int8_t profondeur = 0;
    Borne borne = Borne::Aucune;
    CoupRange coup;
    std::uint8_t age = 0;
};

// The transposition table, shared by the threads of a search: buckets of four entries, one
// cache line each. A new entry takes the place of the same position, else of the shallowest
// or oldest one. An entry is two words, its contents and the key mixed with them: a word
// torn by another thread's write no longer matches its key, and is not read at all.
class Table {
public:
    explicit Table(std::size_t tailleMo);
    void Redimensionner(std::size_t tailleMo);
    void Vider();
    // A new search: older entries give way first.
    void Vieillir() { ++age_; }

    std::optional<Entree> Chercher(std::uint64_t cle) const;
    void Ranger(std::uint64_t cle, int score, int profondeur, Borne borne, CoupRange coup);

private:
    static constexpr int ParSeau = 4;
    struct Case {
        std::atomic<std::uint64_t> melange{0}; // the key xor the contents
        std::atomic<std::uint64_t> contenu{0};
    };
    struct alignas(64) Seau {
        Case cases[ParSeau];
    };

    std::unique_ptr<Seau[]> seaux_;
    std::uint64_t nombre_ = 0;
    std::uint8_t age_ = 0;
};

} // namespace Expert
