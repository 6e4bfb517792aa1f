#pragma once

// What both evaluations, the hand-written and the learned, read of the men: where a man
// stands seen from its side, its steps, and the men that nothing can stop any more.

#include "rules/deplacements.h"
#include "rules/position.h"

namespace Expert {

// A square seen from one side: how many rows a man there has advanced (0 on its own back
// row) and its column, 0..9 from that side's left.
struct Lieu {
    int avance;
    int colonne;
};
constexpr Lieu LieuDe(int numero, Dames::Camp camp) {
    const int n = camp == Dames::Camp::Blanc ? numero : Dames::NbCasesJouables + 1 - numero;
    const int rangee = (n - 1) / 5;
    const int k = (n - 1) % 5;
    return {9 - rangee, rangee % 2 == 0 ? 2 * k + 1 : 2 * k};
}

// The steps forward of a side's men to an empty square.
template <Dames::Camp C> int PasDesPions(Dames::Bitboard pions, Dames::Bitboard vides) {
    return Dames::Compter(Dames::Avancer<Dames::AvantGauche<C>>(pions) & vides) +
           Dames::Compter(Dames::Avancer<Dames::AvantDroite<C>>(pions) & vides);
}

// The weights change from the middle game, forty pieces, to the ending.
inline constexpr int PiecesAuDepart = 40;

// Pieces that the side not to move could take if it were its turn: hanging, each must be
// defended or lost. The search meets them in the positions it stands on, which the learned
// evaluation never saw (it learns from positions where no capture is due), so both
// evaluations count them at this hand-set value.
inline constexpr int ValeurPendante = 10;
template <Dames::Camp C> int Pendantes(const Dames::Position& position) {
    constexpr Dames::Camp Eux = Dames::Adversaire(C);
    const Dames::Bitboard vides = position.Vides();
    const Dames::Bitboard miens = position.De(C);
    const Dames::Bitboard preneurs = position.De(Eux);
    using Dames::Avancer;
    const Dames::Bitboard visees =
        (Avancer<Dames::HautGauche>(preneurs) & miens & Avancer<Dames::BasDroite>(vides)) |
        (Avancer<Dames::HautDroite>(preneurs) & miens & Avancer<Dames::BasGauche>(vides)) |
        (Avancer<Dames::BasGauche>(preneurs) & miens & Avancer<Dames::HautDroite>(vides)) |
        (Avancer<Dames::BasDroite>(preneurs) & miens & Avancer<Dames::HautGauche>(vides));
    return Dames::Compter(visees);
}

// The men of a side with nothing of the other side ahead of them, from which they could still
// be barred: while that side has no king, they crown unopposed.
Dames::Bitboard Echappes(Dames::Bitboard pions, Dames::Bitboard eux, Dames::Camp camp);

} // namespace Expert
