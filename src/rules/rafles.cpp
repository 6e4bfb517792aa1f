#include "rules/rafles.h"
#include "rules/deja_vus.h"

namespace Dames {

namespace {

// One table for all the captures generated on this thread.
thread_local DejaVus Vus;

// Follows every capture sequence of one side, jump after jump, and notes those that end. The
// piece has left its square. Under the official rules a piece taken stays on the board until
// the end, where it blocks and cannot be jumped again; under the game's own it leaves at once
// and its square is free. Counted, each state followed is paid for out of an effort, and the
// search gives up once it is spent.
template <Camp C, Regles R, bool Compte = false> class Rafles {
public:
    Rafles(const Position& position, ListeCoups& coups, Effort* effort = nullptr)
        : occupees_(position.Occupees()), eux_(position.De(Adversaire(C))), coups_(coups),
          effort_(effort) {}

    void DepuisPion(int depart) {
        Partir(depart);
        SuitePion(depart, 0, 0);
    }
    void DepuisDame(int depart) {
        Partir(depart);
        SuiteDame(depart, 0, 0, AucuneDirection);
    }
    // The most pieces a sequence begun on depart can still take from ici, those already
    // taken staying where they are.
    int Restantes(int depart, int ici, Bitboard prises, bool dame) {
        Partir(depart);
        if (dame) SuiteDame(ici, prises, 0, AucuneDirection);
        else SuitePion(ici, prises, 0);
        return plusLongue_;
    }

private:
    static constexpr int AucuneDirection = -1;

    void Partir(int depart) {
        Vus.Recommencer();
        depart_ = depart;
        vides_ = Damier & ~(occupees_ & ~Bit(depart));
    }

    // The squares a piece may cross or land on once these pieces are taken.
    Bitboard Passables(Bitboard prises) const {
        return R == Regles::Officielles ? vides_ : vides_ | prises;
    }

    template <int D> bool SautDePion(int ici, Bitboard prises, int nb, Bitboard passables) {
        const Bitboard dessus = Avancer<D>(Bit(ici)) & eux_ & ~prises;
        if (!(Avancer<D>(dessus) & passables)) return false;
        const int arrivee = ici + 2 * Pas[D];
        chemin_[nb] = static_cast<std::uint8_t>(arrivee);
        SuitePion(arrivee, prises | dessus, nb + 1);
        return true;
    }

    // One jump leads to each state by one path only: no need to look it up.
    bool Nouvel(int ici, Bitboard prises, int nb) {
        if constexpr (Compte)
            if (!effort_->Depenser()) return false;
        return nb < 2 || Vus.Premiere(ici, prises);
    }

    void SuitePion(int ici, Bitboard prises, int nb) {
        if (!Nouvel(ici, prises, nb)) return;
        const Bitboard passables = Passables(prises);
        // Every direction is tried, whatever the ones before it found.
        bool suite = SautDePion<HautGauche>(ici, prises, nb, passables);
        suite = SautDePion<HautDroite>(ici, prises, nb, passables) || suite;
        suite = SautDePion<BasGauche>(ici, prises, nb, passables) || suite;
        suite = SautDePion<BasDroite>(ici, prises, nb, passables) || suite;
        if (!suite && nb > 0) Noter(ici, prises, nb);
    }

    // A king flies: it takes the first piece met along a diagonal of empty squares, when that
    // is an opponent not yet taken, and may land on any empty square behind it.
    void SuiteDame(int ici, Bitboard prises, int nb, int venue) {
        if (!Nouvel(ici, prises, nb)) return;
        const Bitboard bloquees = Damier & ~Passables(prises);
        bool suite = false;
        for (int d = 0; d < NbDirections; ++d) {
            // Officially, straight back the piece just taken is still there.
            if (R == Regles::Officielles && d == Opposee(venue)) continue;
            const Bitboard arrets = Rayons[d][ici] & bloquees;
            if (!arrets) continue;
            const int dessus = Premier(d, arrets);
            if (!(eux_ & ~prises & Bit(dessus))) continue;
            const Bitboard atterrissages = Libres(d, dessus, bloquees);
            suite |= atterrissages != 0;
            PourChaque(atterrissages, [&](int arrivee) {
                chemin_[nb] = static_cast<std::uint8_t>(arrivee);
                SuiteDame(arrivee, prises | Bit(dessus), nb + 1, d);
            });
        }
        if (!suite && nb > 0) Noter(ici, prises, nb);
    }

    // A sequence that cannot go on; officially, only those that take the most. No two have
    // the same start, end and pieces taken: each state is followed once.
    void Noter(int arrivee, Bitboard prises, int nb) {
        if constexpr (R == Regles::Officielles) {
            if (nb < plusLongue_) return;
            if (nb > plusLongue_) {
                coups_.Vider();
                plusLongue_ = nb;
            }
        }
        Coup& coup = coups_.Nouveau();
        coup.prises = prises;
        coup.depart = static_cast<std::uint8_t>(depart_);
        coup.arrivee = static_cast<std::uint8_t>(arrivee);
        for (int k = 0; k + 1 < nb; ++k) coup.escales[static_cast<std::size_t>(k)] = chemin_[k];
    }

    const Bitboard occupees_;
    const Bitboard eux_;
    ListeCoups& coups_;
    Effort* const effort_;
    Bitboard vides_ = 0;
    int depart_ = 0;
    int plusLongue_ = 0;
    std::uint8_t chemin_[MaxSauts];
};

} // namespace

template <Camp C, Regles R> void GenererPrises(const Position& position, ListeCoups& coups) {
    Rafles<C, R> rafles(position, coups);
    PourChaque(PionsPreneurs<C>(position), [&](int pion) { rafles.DepuisPion(pion); });
    PourChaque(position.De(C) & position.dames, [&](int dame) { rafles.DepuisDame(dame); });
}

template void GenererPrises<Camp::Blanc, Regles::Officielles>(const Position&, ListeCoups&);
template void GenererPrises<Camp::Noir, Regles::Officielles>(const Position&, ListeCoups&);
template void GenererPrises<Camp::Blanc, Regles::Classiques>(const Position&, ListeCoups&);
template void GenererPrises<Camp::Noir, Regles::Classiques>(const Position&, ListeCoups&);

namespace {

template <Camp C, Regles R>
bool PrisesComptees(const Position& position, Bitboard depuis, ListeCoups& coups, Effort& effort) {
    coups.Vider();
    Rafles<C, R, true> rafles(position, coups, &effort);
    PourChaque(PionsPreneurs<C>(position) & depuis, [&](int pion) { rafles.DepuisPion(pion); });
    PourChaque(position.De(C) & position.dames & depuis,
               [&](int dame) { rafles.DepuisDame(dame); });
    return !effort.Epuise();
}

template <Regles R>
bool PrisesComptees(const Position& position, Bitboard depuis, ListeCoups& coups, Effort& effort) {
    return position.trait == Camp::Blanc
               ? PrisesComptees<Camp::Blanc, R>(position, depuis, coups, effort)
               : PrisesComptees<Camp::Noir, R>(position, depuis, coups, effort);
}

} // namespace

bool PrisesComptees(const Position& position, Regles regles, ListeCoups& coups, Effort& effort) {
    return regles == Regles::Officielles
               ? PrisesComptees<Regles::Officielles>(position, Damier, coups, effort)
               : PrisesComptees<Regles::Classiques>(position, Damier, coups, effort);
}

bool PrisesDeLaPiece(const Position& position, int depart, ListeCoups& coups, Effort& effort) {
    return PrisesComptees<Regles::Classiques>(position, Bit(depart), coups, effort);
}

int PrisesRestantes(const Position& position, int depart, int ici, Bitboard prises, bool dame) {
    ListeCoups suites;
    if (position.trait == Camp::Blanc)
        return Rafles<Camp::Blanc, Regles::Officielles>(position, suites)
            .Restantes(depart, ici, prises, dame);
    return Rafles<Camp::Noir, Regles::Officielles>(position, suites)
        .Restantes(depart, ici, prises, dame);
}

} // namespace Dames
