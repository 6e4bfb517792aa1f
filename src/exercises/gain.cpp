/*
 * Decides whether a line has won something by comparing the position it has reached with the one
 * it started from. The endgame tables speak first, and the material count serves only when they
 * give no answer. Everything is measured for the side to move at the start, whoever is to move
 * now.
 */
#include "exercises/gain.h"
#include "rules/rafles.h"

namespace Exercices {

namespace {

constexpr int ValeurDame = 3;
constexpr int GainMin = 2;

int Valeur(const Dames::Position& position, Dames::Camp camp) {
    const Dames::Bitboard miens = position.De(camp);
    return Dames::Compter(miens & ~position.dames) +
           ValeurDame * Dames::Compter(miens & position.dames);
}

bool PriseDue(const Dames::Position& position) {
    return position.trait == Dames::Camp::Blanc ? Dames::PriseExiste<Dames::Camp::Blanc>(position)
                                                : Dames::PriseExiste<Dames::Camp::Noir>(position);
}

} // namespace

int Bilan(const Dames::Position& position, Dames::Camp camp) {
    return Valeur(position, camp) - Valeur(position, Dames::Adversaire(camp));
}

std::optional<Motif> GainAtteint(const Dames::Position& depart, const Dames::Position& ici,
                                 const Finales::Tables* tables) {
    if (PriseDue(ici)) return std::nullopt;
    const Dames::Camp camp = depart.trait;
    if (tables && Dames::Compter(ici.Occupees()) <= tables->PiecesMax()) {
        if (const auto valeur = tables->Sonder(ici)) {
            // The tables' value is read for the side to move, so it is turned round when that is
            // the opponent.
            const auto pourLui = ici.trait == camp ? *valeur : Finales::Oppose(*valeur);
            if (pourLui == Finales::Valeur::Gain) return Motif::Finale;
            // A known draw or loss ends the matter, however much material has been won.
            return std::nullopt;
        }
    }
    // From five men each, taking two for nothing moves the balance from 0 to 2, just enough.
    if (Bilan(ici, camp) - Bilan(depart, camp) < GainMin) return std::nullopt;
    const Dames::Bitboard dames = depart.De(camp) & depart.dames;
    const Dames::Bitboard damesIci = ici.De(camp) & ici.dames;
    return Dames::Compter(damesIci) > Dames::Compter(dames) ? Motif::Dame : Motif::Pieces;
}

} // namespace Exercices
