#include "rules/chemin_ecrit.h"

#include <unordered_map>

namespace Dames {

namespace {

// Follows every way of taking the capture's pieces, and only those, from its start; a state
// (a square, the pieces taken) is followed again only when reached further along the written
// squares, which can only help what comes after.
class Parcours {
public:
    Parcours(const Position& position, Regles regles, const Coup& prise,
             std::span<const int> escales, Effort& effort)
        : prise_(prise), escales_(escales), effort_(effort),
          classiques_(regles == Regles::Classiques),
          dame_((position.dames & Bit(prise.depart)) != 0),
          occupees_(position.Occupees() & ~Bit(prise.depart)) {}

    bool Trouver() { return Suivre(prise_.depart, 0, 0); }

private:
    // What stops a piece in flight: the pieces on the board, less those the game's own rules
    // have taken off already.
    Bitboard Bloquees(Bitboard prises) const {
        return classiques_ ? occupees_ & ~prises : occupees_;
    }

    bool Suivre(int ici, Bitboard prises, std::size_t rang) {
        if (prises == prise_.prises) return ici == prise_.arrivee && rang == escales_.size();
        if (!effort_.Depenser()) return false;
        const std::uint64_t etat = prises | static_cast<std::uint64_t>(ici) << NbBits;
        const auto [vu, nouveau] = vus_.try_emplace(etat, rang);
        if (!nouveau && vu->second >= rang) return false;
        vu->second = rang;
        const Bitboard bloquees = Bloquees(prises);
        for (int d = 0; d < NbDirections; ++d) {
            const Bitboard arrets = Rayons[Rang(d)][Rang(ici)] & bloquees;
            if (!arrets) continue;
            const int dessus = Premier(d, arrets);
            if (!(prise_.prises & ~prises & Bit(dessus))) continue;
            if (!dame_ && !(Rayons[Rang(d)][Rang(ici)] & Bit(dessus) & Voisines(ici))) continue;
            Bitboard atterrissages = Libres(d, dessus, bloquees);
            if (!dame_) atterrissages &= Voisines(dessus);
            for (; atterrissages; atterrissages &= atterrissages - 1) {
                const int arrivee = std::countr_zero(atterrissages);
                const bool escale = rang < escales_.size() && escales_[rang] == arrivee;
                if (Suivre(arrivee, prises | Bit(dessus), rang + (escale ? 1 : 0))) return true;
            }
        }
        return false;
    }

    // The squares one diagonal step away, where a man jumps from and lands.
    static Bitboard Voisines(int ici) {
        Bitboard voisines = 0;
        for (int d = 0; d < NbDirections; ++d) {
            const Bitboard rayon = Rayons[Rang(d)][Rang(ici)];
            if (rayon) voisines |= Bit(Premier(d, rayon));
        }
        return voisines;
    }

    const Coup& prise_;
    const std::span<const int> escales_;
    Effort& effort_;
    const bool classiques_;
    const bool dame_;
    const Bitboard occupees_;
    std::unordered_map<std::uint64_t, std::size_t> vus_;
};

} // namespace

bool PasseParLesCases(const Position& position, Regles regles, const Coup& prise,
                      std::span<const int> cases, Effort& effort) {
    // It lands once a piece taken.
    if (cases.size() < 2 || cases.size() > static_cast<std::size_t>(prise.NbPrises()) + 1 ||
        cases.front() != prise.depart || cases.back() != prise.arrivee)
        return false;
    return Parcours(position, regles, prise, cases.subspan(1, cases.size() - 2), effort).Trouver();
}

} // namespace Dames
