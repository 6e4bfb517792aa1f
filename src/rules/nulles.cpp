#include "rules/nulles.h"

#include <algorithm>

namespace Dames {

namespace {

constexpr int FoisPourRepetition = 3;
// The limits count the moves of both sides: plies.
constexpr int PliesSeize = 2 * 16;
constexpr int PliesCinq = 2 * 5;

// The long diagonal, from 46 to 5.
inline constexpr Bitboard GrandeDiagonale = [] {
    Bitboard diagonale = 0;
    for (int n : {46, 41, 37, 32, 28, 23, 19, 14, 10, 5}) diagonale |= Bit(BitDeCase(n));
    return diagonale;
}();

// The side left with a lone king, if the other has a king and at most three pieces.
const Bitboard* RoiSeul(const Position& position) {
    for (Camp seul : {Camp::Blanc, Camp::Noir}) {
        const Bitboard& lui = position.pieces[Indice(seul)];
        const Bitboard eux = position.De(Adversaire(seul));
        if (Compter(lui) == 1 && (lui & position.dames) && (eux & position.dames) &&
            Compter(eux) <= 3)
            return &lui;
    }
    return nullptr;
}

} // namespace

Finale FinaleDe(const Position& position) {
    if (!RoiSeul(position)) return Finale::Aucune;
    return Compter(position.Occupees()) == 4 ? Finale::Seize : Finale::Cinq;
}

SuiviNulle::SuiviNulle(const Position& depart) : positions_{depart}, finale_(FinaleDe(depart)) {}

void SuiviNulle::Jouer(const Coup& coup) {
    Position suivante = Actuelle();
    suivante.Jouer(coup);
    if (Irreversible(Actuelle(), coup)) positions_.clear();
    positions_.push_back(suivante);
    const Finale finale = FinaleDe(suivante);
    if (finale != finale_) {
        finale_ = finale;
        coupsEnFinale_ = 0;
    } else if (finale_ != Finale::Aucune) {
        ++coupsEnFinale_;
    }
}

Nulle SuiviNulle::Etat() const {
    if (std::count(positions_.begin(), positions_.end(), Actuelle()) >= FoisPourRepetition)
        return Nulle::Repetition;
    if (static_cast<int>(positions_.size()) - 1 >= PliesDeDames) return Nulle::VingtCinqCoups;
    if (finale_ == Finale::Cinq && coupsEnFinale_ >= PliesCinq) return Nulle::CinqCoups;
    if (finale_ == Finale::Seize) {
        // A lone king on the long diagonal holds it: the count is that of the short endings.
        const bool diagonale = *RoiSeul(Actuelle()) & GrandeDiagonale;
        if (coupsEnFinale_ >= (diagonale ? PliesCinq : PliesSeize)) return Nulle::SeizeCoups;
    }
    return Nulle::Aucune;
}

} // namespace Dames
