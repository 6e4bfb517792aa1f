/*
 * Turns a position of one material into a number and back, so that a table can be a plain array.
 * Each of the four groups of pieces gets a rank among the combinations of its squares, and the
 * four ranks become the digits of one number in mixed base. Indice and Position must keep the same
 * order of groups and the same taken squares, or the tables would be read at the wrong place. The
 * binomials both use are computed once, at compile time.
 */
#include "endgames/index.h"

#include <array>

namespace Finales {

using Dames::Bit;
using Dames::Bitboard;
using Dames::BitDeCase;
using Dames::CaseDuBit;

namespace {

constexpr int NbCases = Dames::NbCasesJouables;
// A man never stands on the row where it would be crowned.
constexpr int CasesDePions = NbCases - 5;
constexpr int PremiereCasePionBlanc = 6;

constexpr auto TableCombinaisons = [] {
    std::array<std::array<std::uint64_t, Dames::MaxPieces + 1>, NbCases + 1> table{};
    for (int n = 0; n <= NbCases; ++n) {
        table[Dames::Rang(n)][0] = 1;
        for (int k = 1; k <= Dames::MaxPieces && k <= n; ++k)
            table[Dames::Rang(n)][Dames::Rang(k)] =
                table[Dames::Rang(n - 1)][Dames::Rang(k - 1)] +
                (k < n ? table[Dames::Rang(n - 1)][Dames::Rang(k)] : 0);
    }
    return table;
}();

// The rank of a set of squares by their places 0..n-1 in the order of the squares, lowest
// first: the sum of C(place, rank) over the set.
template <typename Place> std::uint64_t Rang(Bitboard cases, Place place) {
    // Places 0, 2 and 5 give C(0,1) + C(2,2) + C(5,3) = 0 + 1 + 10 = 11. The sum depends on the
    // squares coming in rising order, as k rises with them.
    std::uint64_t rang = 0;
    int k = 1;
    Dames::PourChaque(cases, [&](int bit) { rang += Combinaisons(place(bit), k++); });
    return rang;
}

// The places of a rank, highest first, into places[0..k-1].
void Places(std::uint64_t rang, int k, int n, std::array<int, Dames::MaxPieces>& places) {
    // Undoes Rang greedily: the highest place is the largest whose binomial fits in what remains.
    // Rank 11 with k = 3 takes 5 (10), leaving 1, then 2 (1), then 0. The descent stops because
    // Combinaisons gives 0 once the place is below i.
    int place = n - 1;
    for (int i = k; i >= 1; --i) {
        while (Combinaisons(place, i) > rang) --place;
        places[Dames::Rang(i - 1)] = place;
        rang -= Combinaisons(place, i);
        --place;
    }
}

// The place of a square among those not taken.
int PlaceLibre(int bit, Bitboard prises) {
    // Square 10 with squares 3 and 7 taken has place 10 - 1 - 2 = 7.
    return CaseDuBit(bit) - 1 - Dames::Compter(prises & (Bit(bit) - 1));
}

// The square at a place among those not taken.
int CaseLibre(int place, Bitboard prises) {
    // The loop has no bound of its own: place must be less than the number of free squares, which
    // Libres ensures by passing that number to Places.
    for (int numero = 1;; ++numero) {
        const int bit = BitDeCase(numero);
        if (prises & Bit(bit)) continue;
        if (place-- == 0) return bit;
    }
}

Bitboard Libres(std::uint64_t rang, int k, Bitboard prises) {
    std::array<int, Dames::MaxPieces> places{};
    Places(rang, k, NbCases - Dames::Compter(prises), places);
    Bitboard cases = 0;
    for (int i = 0; i < k; ++i) cases |= Bit(CaseLibre(places[Dames::Rang(i)], prises));
    return cases;
}

Bitboard Pions(std::uint64_t rang, int k, int premiere) {
    std::array<int, Dames::MaxPieces> places{};
    Places(rang, k, CasesDePions, places);
    Bitboard cases = 0;
    for (int i = 0; i < k; ++i) cases |= Bit(BitDeCase(premiere + places[Dames::Rang(i)]));
    return cases;
}

} // namespace

std::uint64_t Combinaisons(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    return TableCombinaisons[Dames::Rang(n)][Dames::Rang(k)];
}

Indexeur::Indexeur(const Materiel& materiel) : materiel_(materiel) {
    const int pions = materiel.pions[0] + materiel.pions[1];
    // A group without pieces counts 1, so it leaves the product unchanged. One white man against
    // one black king gives 45 * 1 * 1 * 49 = 2205 numbers.
    nombres_[0] = Combinaisons(CasesDePions, materiel.pions[0]);
    nombres_[1] = Combinaisons(CasesDePions, materiel.pions[1]);
    nombres_[2] = Combinaisons(NbCases - pions, materiel.dames[0]);
    nombres_[3] = Combinaisons(NbCases - pions - materiel.dames[0], materiel.dames[1]);
    taille_ = nombres_[0] * nombres_[1] * nombres_[2] * nombres_[3];
}

// The side to move is not looked at: a position with Black to move must be turned round first, and
// its material must be that of the constructor.
std::uint64_t Indexeur::Indice(const Dames::Position& position) const {
    const Bitboard pionsBlancs = position.pieces[0] & ~position.dames;
    const Bitboard pionsNoirs = position.pieces[1] & ~position.dames;
    const Bitboard damesBlanches = position.pieces[0] & position.dames;
    const Bitboard damesNoires = position.pieces[1] & position.dames;
    const Bitboard pions = pionsBlancs | pionsNoirs;
    const std::uint64_t rangs[4] = {
        Rang(pionsBlancs, [](int bit) { return CaseDuBit(bit) - PremiereCasePionBlanc; }),
        Rang(pionsNoirs, [](int bit) { return CaseDuBit(bit) - 1; }),
        Rang(damesBlanches, [&](int bit) { return PlaceLibre(bit, pions); }),
        Rang(damesNoires, [&](int bit) { return PlaceLibre(bit, pions | damesBlanches); })};
    // Black's kings vary fastest. With a white man on 8 and a black king on 10, the ranks are 2,
    // 0, 0 and 8, so the number is 2 * 49 + 8 = 106.
    return ((rangs[0] * nombres_[1] + rangs[1]) * nombres_[2] + rangs[2]) * nombres_[3] + rangs[3];
}

std::optional<Dames::Position> Indexeur::Position(std::uint64_t indice) const {
    std::uint64_t rangs[4];
    // The digits come off in reverse, the last one first, each by the base that Indice multiplied
    // by.
    for (int k = 3; k >= 0; --k) {
        rangs[k] = indice % nombres_[k];
        indice /= nombres_[k];
    }
    const Bitboard pionsBlancs = Pions(rangs[0], materiel_.pions[0], PremiereCasePionBlanc);
    const Bitboard pionsNoirs = Pions(rangs[1], materiel_.pions[1], 1);
    if (pionsBlancs & pionsNoirs) return std::nullopt;
    const Bitboard pions = pionsBlancs | pionsNoirs;
    const Bitboard damesBlanches = Libres(rangs[2], materiel_.dames[0], pions);
    const Bitboard damesNoires = Libres(rangs[3], materiel_.dames[1], pions | damesBlanches);
    Dames::Position position;
    position.pieces[0] = pionsBlancs | damesBlanches;
    position.pieces[1] = pionsNoirs | damesNoires;
    position.dames = damesBlanches | damesNoires;
    return position;
}

} // namespace Finales
