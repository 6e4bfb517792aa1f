#pragma once

// The weights file of the learned evaluation, little-endian:
//   "QPDS", format version (u16), 0 (u16), the regions' layout (u32, IdentifiantDisposition),
//   the number of weights (u32), their checksum (u32, FNV-1a of the bytes that follow),
//   then the weights (i16 each): for each of the first eight regions, for each index, its
//   middle-game then its ending weight; then the global terms' in the same way.
// The program carries one, built in (resources/poids/poids.bin); a file that does not match the
// layout of this build is refused rather than read wrong.

#include "expert/motifs.h"

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Expert {

inline constexpr std::uint16_t VersionPoids = 1;
inline constexpr std::size_t TailleEntetePoids = 20;

// The weights of a file, in its order, or the French reason it cannot be read.
std::variant<std::vector<std::int16_t>, std::string> LirePoids(std::span<const unsigned char>);
std::vector<unsigned char> EcrirePoids(std::span<const std::int16_t> appris);
std::variant<std::vector<std::int16_t>, std::string> ChargerPoids(const std::string& chemin);

// The tables of the evaluation from the weights of a file: the first eight regions' as they
// are, the last eight's turned, signs changed.
std::unique_ptr<Poids> Deplier(std::span<const std::int16_t> appris);

// The weights built into the program, or null (with the reason) when they do not match this
// build's layout: the expert then plays with the hand-written evaluation.
const Poids* PoidsIntegres();
const std::string& ErreurPoidsIntegres();

} // namespace Expert
