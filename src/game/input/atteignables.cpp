#include "game/feuille_damier.h"
#include "game/input/diagonales.h"

#include <cstdlib>

// Every square the rules check of JouerCoupJoueur would play the piece to, worked out with
// the same tests in the same order, without playing: a man's step while no capture is due, a
// jump over a computer's piece, a king's free diagonal or its capture.
std::array<bool, NbCases> TFeuilleDamier::CasesAtteignables(int origine) const {
    std::array<bool, NbCases> cases{};
    const bool expert = EstExpert();
    for (int arrivee = 0; arrivee < NbCases; ++arrivee) {
        if (LireCase(arrivee) != Vide) continue;
        if (!DameEnMain) {
            if (arrivee == origine - 9 || arrivee == origine - 11) {
                cases[arrivee] = NbPrises == 0;
                continue;
            }
            for (int code : {3, 4, 1, 2}) {
                const int d = Decalages[code];
                if (arrivee == origine + 2 * d && EstOrdi(ContenuCase(origine + d))) {
                    cases[arrivee] = !expert || SautOfficiel(origine, origine + d, arrivee);
                    break;
                }
            }
            continue;
        }
        const int d = DirectionDame(origine, arrivee);
        if (d == 0) continue;
        const int pas = std::abs(arrivee - origine) / std::abs(d);
        int compte = 0;
        int prise = 0;
        for (int k = 1; k <= pas; ++k) {
            const int p = origine + k * d;
            if (EstJoueur(ContenuCase(p))) compte = 2;
            if (LireCase(p) != Vide) ++compte;
            if (prise == 0 && EstOrdi(ContenuCase(p))) prise = p;
        }
        if (compte >= 2) continue;
        if (compte == 0) cases[arrivee] = RafleDame == 0 && NbPrises == 0;
        else cases[arrivee] = prise != 0 && (!expert || SautOfficiel(origine, prise, arrivee));
    }
    return cases;
}
