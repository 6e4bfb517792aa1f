#pragma once

#include "rules/deplacements.h"

#include <cstdint>

namespace Dames {

// The pieces that can take in direction D with a short jump: an opponent on the next square,
// the one after it empty.
template <int D> constexpr Bitboard SautsPossibles(Bitboard pieces, Bitboard eux, Bitboard vides) {
    return pieces & Decaler<-Pas[D]>(eux & Decaler<-Pas[D]>(vides));
}

template <Camp C> Bitboard PionsPreneurs(const Position& position) {
    const Bitboard vides = position.Vides();
    const Bitboard eux = position.De(Adversaire(C));
    const Bitboard pions = position.De(C) & ~position.dames;
    return SautsPossibles<HautGauche>(pions, eux, vides) |
           SautsPossibles<HautDroite>(pions, eux, vides) |
           SautsPossibles<BasGauche>(pions, eux, vides) |
           SautsPossibles<BasDroite>(pions, eux, vides);
}

// Whether a king can take in direction D: past the empty squares of its ray an opponent,
// and an empty square behind it.
template <int D> constexpr bool DamesPrennent(Bitboard dames, Bitboard eux, Bitboard vides) {
    return Avancer<D>(Avancer<D>(Remplir<D>(dames, vides)) & eux) & vides;
}

// Whether the side to move must capture. The first jump is the same under both rules.
template <Camp C> bool PriseExiste(const Position& position) {
    if (PionsPreneurs<C>(position)) return true;
    const Bitboard dames = position.De(C) & position.dames;
    if (!dames) return false;
    const Bitboard vides = position.Vides();
    const Bitboard eux = position.De(Adversaire(C));
    return DamesPrennent<HautGauche>(dames, eux, vides) ||
           DamesPrennent<HautDroite>(dames, eux, vides) ||
           DamesPrennent<BasGauche>(dames, eux, vides) ||
           DamesPrennent<BasDroite>(dames, eux, vides);
}

// Every whole capture of the side to move, which must have one, into an empty list: under the
// official rules those that take the most pieces, under the game's own all of them.
template <Camp C, Regles R> void GenererPrises(const Position& position, ListeCoups& coups);

extern template void GenererPrises<Camp::Blanc, Regles::Officielles>(const Position&, ListeCoups&);
extern template void GenererPrises<Camp::Noir, Regles::Officielles>(const Position&, ListeCoups&);
extern template void GenererPrises<Camp::Blanc, Regles::Classiques>(const Position&, ListeCoups&);
extern template void GenererPrises<Camp::Noir, Regles::Classiques>(const Position&, ListeCoups&);

// How many states of capture sequences a reader of outside text may still follow: the moves
// of a file share one, so that no file of a few megabytes, with kings that can take in
// hundreds of thousands of ways, keeps the reader at work for minutes.
class Effort {
public:
    explicit Effort(std::uint64_t etats) : total_(etats), restants_(etats) {}
    // Whether a search has asked for more than was left, and given up.
    bool Epuise() const { return depasse_; }
    std::uint64_t Total() const { return total_; }
    std::uint64_t Restants() const { return restants_; }
    bool Depenser() {
        if (restants_ == 0) depasse_ = true;
        if (depasse_) return false;
        --restants_;
        return true;
    }

private:
    std::uint64_t total_, restants_;
    bool depasse_ = false;
};

// The captures GenererPrises lists, each state paid for: false, the list unfinished, once the
// effort is spent.
bool PrisesComptees(const Position& position, Regles regles, ListeCoups& coups, Effort& effort);
// Those of the piece on depart alone under the game's own rules, which know no majority: the
// captures of the whole side that start there, in the same order, without following the
// others' (the test holds them equal).
bool PrisesDeLaPiece(const Position& position, int depart, ListeCoups& coups, Effort& effort);

// In the middle of an official capture of the side to move, begun on depart: the most pieces
// it can still take from ici, where it has landed, having taken prises.
int PrisesRestantes(const Position& position, int depart, int ici, Bitboard prises, bool dame);

} // namespace Dames
