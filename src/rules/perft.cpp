/*
 * Walks the move tree once, each node adding its number of legal moves to its depth's slot; side
 * and rules are template arguments chosen at the root.
 */
#include "rules/perft.h"
#include "rules/generation.h"

namespace Dames {

namespace {

// comptes[0] counts the positions one ply below this one, comptes[1] two plies below...
template <Camp C, Regles R>
void Descendre(const Position& position, int reste, std::uint64_t* comptes) {
    // A profondeur of 0 would miss this test and run past the end of comptes.
    if (reste == 1) {
        *comptes += static_cast<std::uint64_t>(CompterLegaux<C, R>(position));
        return;
    }
    ListeCoups coups;
    Generer<C, R>(position, coups);
    *comptes += static_cast<std::uint64_t>(coups.Taille());
    for (const Coup& coup : coups) {
        Position suivante = position;
        suivante.Jouer(coup);
        // Adversaire(C) keeps step with the trait that Jouer flips. From depth 3, reste goes 3, 2,
        // 1 as slots 0, 1, 2 are filled.
        Descendre<Adversaire(C), R>(suivante, reste - 1, comptes + 1);
    }
}

template <Regles R> void Partir(const Position& position, int profondeur, std::uint64_t* comptes) {
    if (position.trait == Camp::Blanc) Descendre<Camp::Blanc, R>(position, profondeur, comptes);
    else Descendre<Camp::Noir, R>(position, profondeur, comptes);
}

} // namespace

std::vector<std::uint64_t> Perft(const Position& position, Regles regles, int profondeur) {
    // Zeroed because Descendre only adds; depths beyond the end of every line stay 0.
    std::vector<std::uint64_t> comptes(static_cast<std::size_t>(profondeur), 0);
    if (regles == Regles::Officielles)
        Partir<Regles::Officielles>(position, profondeur, comptes.data());
    else Partir<Regles::Classiques>(position, profondeur, comptes.data());
    return comptes;
}

} // namespace Dames
