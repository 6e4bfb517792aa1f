#pragma once

#include "expert/motifs.h"
#include "rules/position.h"

namespace Expert {

// What a quiet position is worth to the side to move, in hundredths of a man: the learned
// evaluation with the weights built into the program.
int Evaluer(const Dames::Position& position);
// With these weights; without, the hand-written evaluation.
int Evaluer(const Dames::Position& position, const Poids* poids);
// The hand-written evaluation: piece-square values, steps, runaway men, hanging pieces.
int EvaluerALaMain(const Dames::Position& position);
// What it gives a white man on square 1..50 besides its material, in the middle game and in
// the ending: where the trainer starts from.
struct PaireDeValeurs {
    int milieu;
    int finale;
};
PaireDeValeurs ValeurDuPionALaMain(int numero);

} // namespace Expert
