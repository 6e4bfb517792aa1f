#pragma once

// What a score says of the game's outcome: the side's chance of winning, by the logistic map
// of its score, and the mark a move earns by the chance it threw away against the best.

#include <string_view>

namespace Etude {

// A score of s hundredths of a man is a chance of 1 / (1 + e^(-s / EchelleChance)): a man up
// in a level position is about 60 %, two men about 69 %, four men about 83 %.
inline constexpr double EchelleChance = 250.0;
double ChanceDeGain(int score);

enum class Marque { Aucune, Imprecision, Erreur, Gaffe };

// The chance lost from which each mark is given: below the first, the move is good.
inline constexpr double PerteImprecision = 0.025;
inline constexpr double PerteErreur = 0.06;
inline constexpr double PerteGaffe = 0.14;
Marque MarqueDeLaPerte(double perte);

// A side's accuracy in a game, in percent, from the chance of winning its moves lost on
// average (from 0 to 1, each move the engine would have played losing none):
// 100 × e^(-PentePrecisionParPerte × loss), 100 for a game without a loss, about 82 for a
// twentieth of a chance lost a move, 67 for a tenth.
inline constexpr double PentePrecisionParPerte = 4.0;
double Precision(double perteMoyenne);

// "", "?!", "?" or "??", as players annotate a move.
std::string_view TexteMarque(Marque marque);
// The numeric annotation of PDN: 0 for none, $6 "?!", $2 "?", $4 "??".
int NagDeLaMarque(Marque marque);

} // namespace Etude
