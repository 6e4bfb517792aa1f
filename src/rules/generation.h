#pragma once

#include "rules/rafles.h"

namespace Dames {

// The legal moves of the side to move C: the captures when there is one, else every step of a
// man and every flight of a king.
template <Camp C, Regles R> void Generer(const Position& position, ListeCoups& coups) {
    coups.Vider();
    if (PriseExiste<C>(position)) GenererPrises<C, R>(position, coups);
    else GenererDeplacements<C>(position, coups);
}

// Their number. Only captures are listed, to merge those that are one move; the others are
// counted square by square.
template <Camp C, Regles R> int CompterLegaux(const Position& position) {
    if (!PriseExiste<C>(position)) return CompterDeplacements<C>(position);
    ListeCoups prises;
    GenererPrises<C, R>(position, prises);
    return prises.Taille();
}

void GenererCoups(const Position& position, Regles regles, ListeCoups& coups);

} // namespace Dames
