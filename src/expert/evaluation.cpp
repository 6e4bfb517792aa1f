#include "expert/evaluation.h"
#include "expert/poids.h"
#include "expert/structure.h"
#include "rules/nulles.h"
#include "rules/rafles.h"

#include <algorithm>
#include <array>

namespace Expert {

namespace {

using Dames::Bit;
using Dames::Bitboard;
using Dames::Camp;
using Dames::Position;

constexpr int ValeurPion = 100;
constexpr int ValeurDame = 300;

// A man's worth by its square, in the middle game and in the ending. In the middle game the
// centre holds and the back row guards the crowning squares; in the ending every row nearer
// the crown counts, more and more.
struct Tables {
    std::array<std::array<int, Dames::NbBits>, 2> milieu{};
    std::array<std::array<int, Dames::NbBits>, 2> finale{};
};

constexpr std::array<int, 5> Centre = {-8, 0, 4, 7, 9};
constexpr std::array<int, 10> GardeDuFond = {2, 0, 9, 0, 7, 0, 9, 0, 1, 0};

constexpr Tables Construire() {
    Tables tables;
    for (Camp camp : {Camp::Blanc, Camp::Noir}) {
        const auto c = Dames::Indice(camp);
        for (int n = 1; n <= Dames::NbCasesJouables; ++n) {
            const Lieu lieu = LieuDe(n, camp);
            const int centre =
                Centre[static_cast<std::size_t>(std::min(lieu.colonne, 9 - lieu.colonne))];
            const int bit = Dames::BitDeCase(n);
            const int garde =
                lieu.avance == 0 ? GardeDuFond[static_cast<std::size_t>(lieu.colonne)] : 0;
            tables.milieu[c][static_cast<std::size_t>(bit)] = 2 * lieu.avance + centre + garde;
            tables.finale[c][static_cast<std::size_t>(bit)] =
                6 * lieu.avance + lieu.avance * lieu.avance + centre / 2;
        }
    }
    return tables;
}

const Tables LesTables = Construire();

// The men that will crown unopposed, while the opponent has no king to stop them: worth more
// the nearer they are.
int Echappees(Bitboard pions, Bitboard eux, Camp camp) {
    int bonus = 0;
    Dames::PourChaque(Echappes(pions, eux, camp), [&](int bit) {
        bonus += 30 + 15 * LieuDe(Dames::CaseDuBit(bit), camp).avance;
    });
    return bonus;
}

struct Bilan {
    int milieu = 0;
    int finale = 0;
};

template <Camp C> Bilan Camp_(const Position& position) {
    constexpr auto c = Dames::Indice(C);
    const Bitboard miens = position.De(C);
    const Bitboard eux = position.De(Dames::Adversaire(C));
    const Bitboard pions = miens & ~position.dames;
    const Bitboard vides = position.Vides();
    Bilan bilan;
    const int materiel =
        ValeurPion * Dames::Compter(pions) + ValeurDame * Dames::Compter(miens & position.dames);
    bilan.milieu = materiel;
    bilan.finale = materiel;
    Dames::PourChaque(pions, [&](int bit) {
        bilan.milieu += LesTables.milieu[c][static_cast<std::size_t>(bit)];
        bilan.finale += LesTables.finale[c][static_cast<std::size_t>(bit)];
    });
    // Men that can still step keep the structure supple; in the ending, who runs out of
    // moves first loses the opposition.
    const int pas = PasDesPions<C>(pions, vides);
    bilan.milieu += pas;
    bilan.finale += 4 * pas;
    if (!(eux & position.dames)) {
        const int echappees = Echappees(pions, eux, C);
        bilan.milieu += echappees;
        bilan.finale += echappees;
    }
    return bilan;
}

template <Camp C> int EvaluerALaMainPour(const Position& position) {
    const Bilan miens = Camp_<C>(position);
    const Bilan eux = Camp_<Dames::Adversaire(C)>(position);
    const int pieces = Dames::Compter(position.Occupees());
    const int milieu = miens.milieu - eux.milieu;
    const int finale = miens.finale - eux.finale;
    const int score = (milieu * pieces + finale * (PiecesAuDepart - pieces)) / PiecesAuDepart;
    return score - ValeurPendante * Pendantes<C>(position);
}

} // namespace

int EvaluerALaMain(const Position& position) {
    // A lone king against at most three pieces, one a king, holds the draw.
    if (Dames::FinaleDe(position) != Dames::Finale::Aucune) return 0;
    return position.trait == Camp::Blanc ? EvaluerALaMainPour<Camp::Blanc>(position)
                                         : EvaluerALaMainPour<Camp::Noir>(position);
}

PaireDeValeurs ValeurDuPionALaMain(int numero) {
    const auto bit = static_cast<std::size_t>(Dames::BitDeCase(numero));
    return {LesTables.milieu[Dames::Indice(Camp::Blanc)][bit],
            LesTables.finale[Dames::Indice(Camp::Blanc)][bit]};
}

int Evaluer(const Position& position, const Poids* poids) {
    return poids ? EvaluerMotifs(position, *poids) : EvaluerALaMain(position);
}

int Evaluer(const Position& position) { return Evaluer(position, PoidsIntegres()); }

} // namespace Expert
