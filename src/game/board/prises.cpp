#include "game/feuille_damier.h"

namespace {

// Orders of the directions, each belonging to its pass: the lists come out in this order.
constexpr int OrdreCourtes[] = {Decalages[1], Decalages[3], Decalages[2], Decalages[4]};
constexpr int OrdreDames[] = {Decalages[1], Decalages[2], Decalages[3], Decalages[4]};

} // namespace

std::uint8_t TFeuilleDamier::ChercherPrises(std::uint8_t carre) {
    CasesPreneuses.fill(0);
    CasesPrises.fill(0);
    std::uint8_t nombre = 0;
    // Past twenty pairs the count goes on but the lists have no more room.
    auto ajouter = [&](int preneuse, int prise) {
        ++nombre;
        if (nombre > MaxPrises) return;
        CasesPreneuses[nombre] = static_cast<std::uint8_t>(preneuse);
        CasesPrises[nombre] = static_cast<std::uint8_t>(prise);
    };
    const int premiere = carre == ToutLeDamier ? PremiereCase : carre;
    const int derniere = carre == ToutLeDamier ? DerniereCase : carre;

    if (!DameEnMain) {
        for (int s = premiere; s <= derniere; ++s) {
            // Only a player's piece can capture: the other squares need no test.
            const std::uint8_t code = LireCase(s);
            if (code != PionJoueur && code != DameJoueur) continue;
            for (int d : OrdreCourtes)
                if (PrisePossible(s, s + d, s + 2 * d, PriseJoueurSurTout)) ajouter(s, s + d);
        }
    }
    for (int s = premiere; s <= derniere; ++s) {
        if (LireCase(s) != DameJoueur) continue;
        for (int d : OrdreDames) {
            for (int j = 1; j <= 10; ++j) {
                const int p = s + j * d;
                const std::uint8_t code = LireCase(p);
                if (code == PionOrdi || code == DameOrdi) {
                    if (LireCase(p + d) == Vide) ajouter(s, p);
                    break;
                }
                if (code != Vide) break;
            }
        }
    }
    return nombre;
}
