#pragma once

#include "rules/cases.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Dames {

// Each jump takes one piece, and a side has at most twenty.
inline constexpr int MaxPieces = 20;
inline constexpr int MaxSauts = MaxPieces;

// A move: the bits of its start and end, the pieces it takes and, for a capture, the squares
// it lands on before its end, in order (where it turns, for the notation). Left uninitialised
// when declared: a search fills lists of them at every node.
struct Coup {
    Bitboard prises;
    std::uint8_t depart;
    std::uint8_t arrivee;
    std::array<std::uint8_t, MaxSauts - 1> escales;

    bool EstPrise() const { return prises != 0; }
    int NbPrises() const { return Compter(prises); }
    // Captures with the same start, end and pieces taken are one move: the same position
    // follows, whichever squares the piece turned on.
    bool operator==(const Coup& autre) const {
        return depart == autre.depart && arrivee == autre.arrivee && prises == autre.prises;
    }
};

// The legal moves of a position. Room for the usual ones lies inside, so that a search keeps
// its lists on the stack and allocates nothing; only the rare positions with more moves, such
// as a few kings under the game's own rules (over a thousand captures), spill onto the heap.
class ListeCoups {
public:
    ListeCoups() = default;
    // It points into itself.
    ListeCoups(const ListeCoups&) = delete;
    ListeCoups& operator=(const ListeCoups&) = delete;

    int Taille() const { return taille_; }
    bool EstVide() const { return taille_ == 0; }
    const Coup& operator[](int k) const { return coups_[k]; }
    const Coup* begin() const { return coups_; }
    const Coup* end() const { return coups_ + taille_; }

    void Vider() { taille_ = 0; }
    Coup& Nouveau() {
        if (taille_ == capacite_) Agrandir();
        return coups_[taille_++];
    }
    void AjouterDeplacement(int depart, int arrivee) {
        Coup& coup = Nouveau();
        coup.prises = 0;
        coup.depart = static_cast<std::uint8_t>(depart);
        coup.arrivee = static_cast<std::uint8_t>(arrivee);
    }

private:
    static constexpr int Place = 128;

    void Agrandir();

    std::array<Coup, Place> place_;
    std::vector<Coup> tas_;
    Coup* coups_ = place_.data();
    int taille_ = 0;
    int capacite_ = Place;
};

} // namespace Dames
