#include "expert/evaluation.h"
#include "draughts/nulles.h"
#include "draughts/rafles.h"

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
// The weights change from the middle game, forty pieces, to the ending.
constexpr int PiecesAuDepart = 40;

// A square seen from one side: how many rows a man there has advanced (0 on its own back
// row) and its column, 0..9 from that side's left.
struct Lieu {
    int avance;
    int colonne;
};
constexpr Lieu LieuDe(int numero, Camp camp) {
    const int n = camp == Camp::Blanc ? numero : Dames::NbCasesJouables + 1 - numero;
    const int rangee = (n - 1) / 5;
    const int k = (n - 1) % 5;
    return {9 - rangee, rangee % 2 == 0 ? 2 * k + 1 : 2 * k};
}

// A man's worth by its square, in the middle game and in the ending. In the middle game the
// centre holds and the back row guards the crowning squares; in the ending every row nearer
// the crown counts, more and more.
struct Tables {
    std::array<std::array<int, Dames::NbBits>, 2> milieu{};
    std::array<std::array<int, Dames::NbBits>, 2> finale{};
    // The squares ahead of a man from which an opponent could still bar its way.
    std::array<std::array<Bitboard, Dames::NbBits>, 2> cones{};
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
            for (int m = 1; m <= Dames::NbCasesJouables; ++m) {
                const Lieu autre = LieuDe(m, camp);
                const int devant = autre.avance - lieu.avance;
                const int ecart = autre.colonne - lieu.colonne;
                if (devant > 0 && ecart <= devant && -ecart <= devant)
                    tables.cones[c][static_cast<std::size_t>(bit)] |= Bit(Dames::BitDeCase(m));
            }
        }
    }
    return tables;
}

const Tables LesTables = Construire();

// The men that will crown unopposed, while the opponent has no king to stop them: nothing of
// the other side stands ahead of them. Worth more the nearer they are.
int Echappees(Bitboard pions, Bitboard eux, std::size_t c) {
    int bonus = 0;
    Dames::PourChaque(pions, [&](int bit) {
        if (!(LesTables.cones[c][static_cast<std::size_t>(bit)] & eux))
            bonus += 30 + 15 * LieuDe(Dames::CaseDuBit(bit), static_cast<Camp>(c)).avance;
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
    const int pas = Dames::Compter(Dames::Avancer<Dames::AvantGauche<C>>(pions) & vides) +
                    Dames::Compter(Dames::Avancer<Dames::AvantDroite<C>>(pions) & vides);
    bilan.milieu += pas;
    bilan.finale += 4 * pas;
    if (!(eux & position.dames)) {
        const int echappees = Echappees(pions, eux, c);
        bilan.milieu += echappees;
        bilan.finale += echappees;
    }
    return bilan;
}

// Pieces that the side not to move could take if it were its turn: hanging, each must be
// defended or lost.
template <Camp C> int Pendantes(const Position& position) {
    constexpr Camp Eux = Dames::Adversaire(C);
    const Bitboard vides = position.Vides();
    const Bitboard miens = position.De(C);
    const Bitboard preneurs = position.De(Eux);
    using Dames::Avancer;
    const Bitboard visees =
        (Avancer<Dames::HautGauche>(preneurs) & miens & Avancer<Dames::BasDroite>(vides)) |
        (Avancer<Dames::HautDroite>(preneurs) & miens & Avancer<Dames::BasGauche>(vides)) |
        (Avancer<Dames::BasGauche>(preneurs) & miens & Avancer<Dames::HautDroite>(vides)) |
        (Avancer<Dames::BasDroite>(preneurs) & miens & Avancer<Dames::HautGauche>(vides));
    return Dames::Compter(visees);
}

template <Camp C> int EvaluerPour(const Position& position) {
    // A lone king against at most three pieces, one a king, holds the draw.
    if (Dames::FinaleDe(position) != Dames::Finale::Aucune) return 0;
    const Bilan miens = Camp_<C>(position);
    const Bilan eux = Camp_<Dames::Adversaire(C)>(position);
    const int pieces = Dames::Compter(position.Occupees());
    const int milieu = miens.milieu - eux.milieu;
    const int finale = miens.finale - eux.finale;
    const int score = (milieu * pieces + finale * (PiecesAuDepart - pieces)) / PiecesAuDepart;
    return score - 10 * Pendantes<C>(position);
}

} // namespace

int Evaluer(const Position& position) {
    return position.trait == Camp::Blanc ? EvaluerPour<Camp::Blanc>(position)
                                         : EvaluerPour<Camp::Noir>(position);
}

} // namespace Expert
