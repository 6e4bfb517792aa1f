#include "expert/structure.h"

#include <array>

namespace Expert {

namespace {

using Dames::Bitboard;

// The squares ahead of a man from which an opponent could still bar its way.
using Cones = std::array<std::array<Bitboard, Dames::NbBits>, 2>;

constexpr Cones Construire() {
    Cones cones{};
    for (Dames::Camp camp : {Dames::Camp::Blanc, Dames::Camp::Noir})
        for (int n = 1; n <= Dames::NbCasesJouables; ++n) {
            const Lieu lieu = LieuDe(n, camp);
            auto& cone = cones[Dames::Indice(camp)][static_cast<std::size_t>(Dames::BitDeCase(n))];
            for (int m = 1; m <= Dames::NbCasesJouables; ++m) {
                const Lieu autre = LieuDe(m, camp);
                const int devant = autre.avance - lieu.avance;
                const int ecart = autre.colonne - lieu.colonne;
                if (devant > 0 && ecart <= devant && -ecart <= devant)
                    cone |= Dames::Bit(Dames::BitDeCase(m));
            }
        }
    return cones;
}

const Cones LesCones = Construire();

} // namespace

Bitboard Echappes(Bitboard pions, Bitboard eux, Dames::Camp camp) {
    Bitboard echappes = 0;
    const auto& cones = LesCones[Dames::Indice(camp)];
    Dames::PourChaque(pions, [&](int bit) {
        if (!(cones[static_cast<std::size_t>(bit)] & eux)) echappes |= Dames::Bit(bit);
    });
    return echappes;
}

} // namespace Expert
