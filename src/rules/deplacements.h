#pragma once

#include "rules/position.h"

namespace Dames {

// The two directions in which a side's men step: up the board for White, down for Black.
template <Camp C> inline constexpr int AvantGauche = C == Camp::Blanc ? HautGauche : BasGauche;
template <Camp C> inline constexpr int AvantDroite = C == Camp::Blanc ? HautDroite : BasDroite;

// The squares that the pieces can reach in one direction through empty squares, the pieces'
// own squares included: all the rays of that direction at once. Four doublings of the step
// cover the nine steps of the longest diagonal.
template <int D> constexpr Bitboard Remplir(Bitboard pieces, Bitboard vides) {
    constexpr int pas = Pas[D];
    pieces |= vides & Decaler<pas>(pieces);
    vides &= Decaler<pas>(vides);
    pieces |= vides & Decaler<2 * pas>(pieces);
    vides &= Decaler<2 * pas>(vides);
    pieces |= vides & Decaler<4 * pas>(pieces);
    vides &= Decaler<4 * pas>(vides);
    return pieces | (vides & Decaler<8 * pas>(pieces));
}

// The number of moves without capture: each empty square that a king's ray reaches in one
// direction is reached from one king only, so the counts need no list.
template <Camp C> int CompterDeplacements(const Position& position) {
    const Bitboard vides = position.Vides();
    const Bitboard miens = position.De(C);
    const Bitboard pions = miens & ~position.dames;
    int nombre = Compter(Avancer<AvantGauche<C>>(pions) & vides) +
                 Compter(Avancer<AvantDroite<C>>(pions) & vides);
    if (const Bitboard dames = miens & position.dames) {
        nombre += Compter(Remplir<HautGauche>(dames, vides) & vides) +
                  Compter(Remplir<HautDroite>(dames, vides) & vides) +
                  Compter(Remplir<BasGauche>(dames, vides) & vides) +
                  Compter(Remplir<BasDroite>(dames, vides) & vides);
    }
    return nombre;
}

template <int D> void AjouterPasDePions(Bitboard pions, Bitboard vides, ListeCoups& coups) {
    PourChaque(Avancer<D>(pions) & vides,
               [&](int arrivee) { coups.AjouterDeplacement(arrivee - Pas[D], arrivee); });
}

template <Camp C> void GenererDeplacements(const Position& position, ListeCoups& coups) {
    const Bitboard occupees = position.Occupees();
    const Bitboard vides = Damier & ~occupees;
    const Bitboard miens = position.De(C);
    const Bitboard pions = miens & ~position.dames;
    AjouterPasDePions<AvantGauche<C>>(pions, vides, coups);
    AjouterPasDePions<AvantDroite<C>>(pions, vides, coups);
    PourChaque(miens & position.dames, [&](int dame) {
        for (int d = 0; d < NbDirections; ++d)
            PourChaque(Libres(d, dame, occupees),
                       [&](int arrivee) { coups.AjouterDeplacement(dame, arrivee); });
    });
}

} // namespace Dames
