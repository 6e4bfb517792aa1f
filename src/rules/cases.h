#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace Dames {

// A set of squares, one bit a square.
using Bitboard = std::uint64_t;

// Square n (1..50, counted from White's side) is bit n - 1 + (n - 1) / 10: after each pair of
// rows comes one ghost bit that is never a square (bits 10, 21, 32, 43). With them every
// diagonal step is one shift by the same constant for all 50 squares, and a step off the
// board's side lands on a ghost bit or off the 64 bits: masking with the board, or with the
// empty squares, is the whole edge test. The numbers 1..50 are only read and written at the
// edges (FEN, notation, the game's board).
inline constexpr int NbCasesJouables = 50;
inline constexpr int NbBits = 54;
constexpr int BitDeCase(int numero) { return numero - 1 + (numero - 1) / 10; }
constexpr int CaseDuBit(int bit) { return bit - bit / 11 + 1; }
constexpr Bitboard Bit(int bit) { return Bitboard{1} << bit; }

inline constexpr Bitboard Damier = [] {
    Bitboard damier = 0;
    for (int n = 1; n <= NbCasesJouables; ++n) damier |= Bit(BitDeCase(n));
    return damier;
}();

// The four diagonal steps, White looking up the board towards square 1. Up is forward for
// White, down for Black; opposite directions add up to 3.
enum Direction : int { HautGauche, HautDroite, BasGauche, BasDroite };
inline constexpr int NbDirections = 4;
inline constexpr std::array<int, NbDirections> Pas = {-6, -5, 5, 6};
constexpr int Opposee(int direction) { return 3 - direction; }

template <int Decalage> constexpr Bitboard Decaler(Bitboard cases) {
    if constexpr (Decalage > 0) return cases << Decalage;
    else return cases >> -Decalage;
}
template <int D> constexpr Bitboard Avancer(Bitboard cases) { return Decaler<Pas[D]>(cases); }

// The tables are indexed by the int squares and directions that everything else counts in.
constexpr std::size_t Rang(int n) { return static_cast<std::size_t>(n); }

// The squares beyond a square in one direction, nearest first, up to the edge.
inline constexpr auto Rayons = [] {
    std::array<std::array<Bitboard, NbBits>, NbDirections> rayons{};
    for (int d = 0; d < NbDirections; ++d)
        for (int bit = 0; bit < NbBits; ++bit) {
            if (!(Damier & Bit(bit))) continue;
            for (int ici = bit + Pas[Rang(d)]; ici >= 0 && ici < NbBits && (Damier & Bit(ici));
                 ici += Pas[Rang(d)])
                rayons[Rang(d)][Rang(bit)] |= Bit(ici);
        }
    return rayons;
}();

// The nearest of these squares along a ray: rays downwards climb the bits, rays upwards
// descend them.
constexpr int Premier(int direction, Bitboard cases) {
    return Pas[Rang(direction)] > 0 ? std::countr_zero(cases) : 63 - std::countl_zero(cases);
}

// The squares of a ray up to the first of the occupied ones, which is left out.
constexpr Bitboard Libres(int direction, int depart, Bitboard occupees) {
    const Bitboard rayon = Rayons[Rang(direction)][Rang(depart)];
    const Bitboard arrets = rayon & occupees;
    if (!arrets) return rayon;
    const int arret = Premier(direction, arrets);
    return rayon & ~(Rayons[Rang(direction)][Rang(arret)] | Bit(arret));
}

// Bit counting without the popcnt instruction, which the distribution's baseline lacks and
// whose absence makes the compiler call a library function.
constexpr int Compter(Bitboard cases) {
    cases -= (cases >> 1) & 0x5555555555555555;
    cases = (cases & 0x3333333333333333) + ((cases >> 2) & 0x3333333333333333);
    cases = (cases + (cases >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((cases * 0x0101010101010101) >> 56);
}

// Each square of a set in turn, lowest bit first.
template <typename Action> constexpr void PourChaque(Bitboard cases, Action action) {
    for (; cases; cases &= cases - 1) action(std::countr_zero(cases));
}

} // namespace Dames
