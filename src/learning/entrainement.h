#pragma once

// The trainer: a logistic regression of the games' results on the learned evaluation's terms.
// A position's score s, in hundredths of a man from White's side, is mapped to White's
// chance to win by 1 / (1 + e^(-s / K)), K fitted first on the hand-written evaluation, so
// that the weights learned keep the units the search counts in. Adam on batches of
// positions, the regions' weights decayed at each step (L2 regularisation kept apart from
// Adam's scaling); the positions of a few per cent of
// the games held out, their loss told after each pass. The same data and graine give the same
// weights, whatever the number of threads.

#include "expert/motifs.h"
#include "learning/donnees.h"

#include <functional>
#include <span>

namespace Apprentissage {

// A position as the trainer reads it: the evaluation's terms and the result.
struct Exemple {
    std::array<std::uint16_t, Expert::NbRegions> indices{};
    std::array<std::int8_t, Expert::NbGlobaux> globaux{};
    std::uint8_t pieces = 0;
    std::uint8_t issue = 1; // Issue
    std::int16_t main = 0;  // the hand-written evaluation, White's view, for K
    std::uint32_t partie = 0;
};
Exemple ExempleDe(const Echantillon& echantillon);
// Its score for these weights (in the file's order, hundredths of a man), White's view: the
// evaluation's sum before its rounding.
double Score(std::span<const float> theta, const Exemple& e);
// The weights the trainer starts from, and goes back towards: the hand-written evaluation.
std::vector<float> DepartALaMain();

struct ReglagesEntrainement {
    int passes = 8;
    double pas = 2.0;             // Adam's step, in hundredths of a man
    double regularisation = 1e-3; // the share of each region weight lost at each batch
    double partControle = 0.03;   // of the games, held out
    std::size_t lot = 16384;      // positions a batch
    std::uint32_t graine = 1;
    int fils = 1;
};

// One pass's losses: the mean cross-entropy on the positions learned from and on those held out.
struct Pertes {
    int passe = 0; // 0 before the first
    double apprentissage = 0;
    double controle = 0;
};

struct Resultat {
    double echelle = 0;              // K
    double controleALaMain = 0;      // the hand-written evaluation's held-out loss
    std::vector<Pertes> courbe;      // before the first pass, then after each
    std::vector<std::int16_t> poids; // in the weights file's order and units
};

Resultat Entrainer(const std::vector<Exemple>& exemples, const ReglagesEntrainement& reglages,
                   const std::function<void(const Pertes&)>& montrer);

} // namespace Apprentissage
