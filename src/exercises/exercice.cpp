/*
 * Grades an exercise's line and writes it in players' notation by replaying it from the exercise's
 * position.
 */
#include "exercises/exercice.h"
#include "rules/generation.h"
#include "rules/notation.h"

#include <algorithm>

namespace Exercices {

const char* NomDe(Motif motif) {
    switch (motif) {
    case Motif::Pieces: return "pieces";
    case Motif::Dame: return "dame";
    case Motif::Finale: return "finale";
    }
    return "pieces";
}

int Difficulte(int plies, int profondeur) {
    // Integer division puts two lengths in each grade: 5 and 6 both give 2. A length of 1 or 2
    // gives 0, which the clamp raises to 1.
    return std::clamp((std::max(plies, profondeur) - 1) / 2, DifficulteMin, DifficulteMax);
}

std::vector<std::string> NoterSolution(const Exercice& exercice) {
    std::vector<std::string> notes;
    Dames::Position position = exercice.position;
    Dames::ListeCoups legaux;
    for (const Dames::Coup& coup : exercice.solution) {
        Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
        notes.push_back(Dames::NoterCoup(coup, legaux));
        position.Jouer(coup);
    }
    return notes;
}

} // namespace Exercices
