#include "support/coups_legaux.h"

#include <algorithm>

std::vector<Coup> CoupsLegaux(const TFeuilleDamier& jeu) {
    std::vector<Coup> coups;
    const int directions[] = {9, 11, -9, -11};
    if (jeu.NbPrises != 0) {
        for (int k = 1; k <= std::min<int>(jeu.NbPrises, MaxPrises); ++k) {
            const int o = jeu.CasesPreneuses[k];
            if (k > 1 && o == jeu.CasesPreneuses[k - 1]) continue;
            for (int d : directions) {
                if (jeu.Plateau[o] == PionJoueur) {
                    if (jeu.PrisePossible(o, o + d, o + 2 * d, PriseJoueurSurTout))
                        coups.emplace_back(o, o + 2 * d);
                    continue;
                }
                int p = o + d;
                while (jeu.LireCase(p) == Vide) p += d;
                if (!EstOrdi(jeu.LireCase(p))) continue;
                for (int q = p + d; jeu.LireCase(q) == Vide; q += d) coups.emplace_back(o, q);
            }
        }
        return coups;
    }
    for (int o = PremiereCase; o <= DerniereCase; ++o) {
        if (jeu.Plateau[o] == PionJoueur) {
            for (int d : {-9, -11})
                if (jeu.LireCase(o + d) == Vide) coups.emplace_back(o, o + d);
        } else if (jeu.Plateau[o] == DameJoueur) {
            for (int d : directions)
                for (int q = o + d; jeu.LireCase(q) == Vide; q += d) coups.emplace_back(o, q);
        }
    }
    return coups;
}
