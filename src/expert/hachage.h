#pragma once

#include "rules/position.h"

#include <cstdint>

namespace Expert {

// A position's key for the table and for repetition, computed whole at each node: three
// words mixed cost a few nanoseconds, less than keeping keys up to date through the moves.
constexpr std::uint64_t Melanger(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9;
    x ^= x >> 27;
    x *= 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

constexpr std::uint64_t Cle(const Dames::Position& position) {
    const std::uint64_t trait = position.trait == Dames::Camp::Noir ? 0x9e3779b97f4a7c15 : 0;
    return Melanger(position.pieces[0] ^
                    Melanger(position.pieces[1] ^ Melanger(position.dames ^ trait)));
}

} // namespace Expert
