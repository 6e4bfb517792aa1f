#include "rules/deja_vus.h"

#include <algorithm>

namespace Dames {

namespace {

// A taken set fills bits 0..53: the square fits above it, and the key is the state itself.
std::uint64_t Cle(int ici, Bitboard prises) {
    return prises | static_cast<std::uint64_t>(ici) << NbBits;
}

constexpr std::uint64_t Melange = 0x9E3779B97F4A7C15;
constexpr int TailleDeDepart = 10; // 1024 states

} // namespace

void DejaVus::Recommencer() {
    nombre_ = 0;
    // After four thousand million generations the old marks could pass for new ones.
    if (++generation_ == 0) {
        std::fill(generations_.begin(), generations_.end(), 0);
        generation_ = 1;
    }
}

bool DejaVus::Premiere(int ici, Bitboard prises) {
    // Half full at most, so that a search along the table ends soon.
    if (2 * (nombre_ + 1) > cles_.size()) Agrandir();
    const std::uint64_t cle = Cle(ici, prises);
    const std::size_t k = Place(cle);
    if (generations_[k] == generation_) return false;
    Ranger(k, cle);
    return true;
}

// Where the key is, or else the free slot where it goes.
std::size_t DejaVus::Place(std::uint64_t cle) const {
    const std::size_t masque = cles_.size() - 1;
    std::size_t k = (cle * Melange) >> decalage_;
    while (generations_[k] == generation_ && cles_[k] != cle) k = (k + 1) & masque;
    return k;
}

void DejaVus::Ranger(std::size_t k, std::uint64_t cle) {
    generations_[k] = generation_;
    cles_[k] = cle;
    ++nombre_;
}

void DejaVus::Agrandir() {
    std::vector<std::uint64_t> anciennes;
    for (std::size_t k = 0; k < cles_.size(); ++k)
        if (generations_[k] == generation_) anciennes.push_back(cles_[k]);
    const int bits = cles_.empty() ? TailleDeDepart : 64 - decalage_ + 1;
    cles_.assign(std::size_t{1} << bits, 0);
    generations_.assign(cles_.size(), 0);
    decalage_ = 64 - bits;
    nombre_ = 0;
    for (std::uint64_t cle : anciennes) Ranger(Place(cle), cle);
}

} // namespace Dames
