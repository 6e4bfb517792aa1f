#pragma once

// The finder of exercises: whether a position holds a combination with one solution, and the
// line that shows it. Every search is of a fixed depth on an engine whose table is cleared
// first, so that a position gives the same answer on any thread and any machine.

#include "endgames/tables.h"
#include "exercises/exercice.h"
#include "expert/moteur.h"

#include <optional>
#include <string>
#include <variant>

namespace Exercices {

struct ReglagesChercheur {
    int tri = 8;         // the first, quick search that sets most positions aside
    int profondeur = 12; // the deep search of every move
    int pliesMax = 21;   // the longest line to the gain
};

// Why a position is no exercise (for the checker, which says so), or the exercise it holds.
using Examen = std::variant<Exercice, std::string>;

class Chercheur {
public:
    Chercheur(Expert::Moteur& moteur, const Finales::Tables* tables, ReglagesChercheur reglages);

    // The exercise in the position, its id left 0, or why there is none.
    Examen Examiner(const Dames::Position& position);

    // The score of each legal move, best first, for the side to move: a deep search after it,
    // or the tables where they hold the position reached.
    struct Note {
        Dames::Coup coup;
        int score;
    };
    std::vector<Note> Noter(const Dames::Position& position);
    // The line from the first move, each side then playing the searched best, up to the gain;
    // empty when none is reached within pliesMax.
    std::vector<Dames::Coup> Ligne(const Dames::Position& position, const Dames::Coup& premier,
                                   Motif& motif);

private:
    int Score(const Dames::Position& position, int profondeur);
    Expert::Resultat Chercher(const Dames::Position& position, int profondeur,
                              const std::function<void(const Expert::Rapport&)>& rapport = {});

    Expert::Moteur& moteur_;
    const Finales::Tables* tables_;
    ReglagesChercheur reglages_;
};

// Not forced: at least two legal moves, none a capture.
bool Libre(const Dames::Position& position);

// Two scores a man apart, the second no win: the first move stands alone.
bool Unique(const std::vector<Chercheur::Note>& notes);

} // namespace Exercices
