#include "study/chance.h"

#include <cmath>

namespace Etude {

double ChanceDeGain(int score) { return 1.0 / (1.0 + std::exp(-score / EchelleChance)); }

double Precision(double perteMoyenne) {
    return 100.0 * std::exp(-PentePrecisionParPerte * perteMoyenne);
}

Marque MarqueDeLaPerte(double perte) {
    if (perte >= PerteGaffe) return Marque::Gaffe;
    if (perte >= PerteErreur) return Marque::Erreur;
    if (perte >= PerteImprecision) return Marque::Imprecision;
    return Marque::Aucune;
}

std::string_view TexteMarque(Marque marque) {
    switch (marque) {
    case Marque::Imprecision: return "?!";
    case Marque::Erreur: return "?";
    case Marque::Gaffe: return "??";
    case Marque::Aucune: break;
    }
    return "";
}

int NagDeLaMarque(Marque marque) {
    switch (marque) {
    case Marque::Imprecision: return 6;
    case Marque::Erreur: return 2;
    case Marque::Gaffe: return 4;
    case Marque::Aucune: break;
    }
    return 0;
}

} // namespace Etude
