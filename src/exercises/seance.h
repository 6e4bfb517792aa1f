#pragma once

// An exercise being solved: what the window's exercise mode asks. The solver plays his moves;
// each right one is answered at once by the reply of the line; a wrong one is refused and the
// position stays, so that he may try again.

#include "exercises/exercice.h"

#include <optional>

namespace Exercices {

class Seance {
public:
    explicit Seance(const Exercice& exercice);

    enum class Verdict { Juste, Faux, Resolu };
    struct Reponse {
        Verdict verdict;
        std::optional<Dames::Coup> replique; // the other side's move played after a right one
    };

    // A legal move of the current position, the solver's turn: right when it is the line's.
    Reponse Jouer(const Dames::Coup& coup);
    // Whether this move is the line's, without playing it.
    bool EstJuste(const Dames::Coup& coup) const;
    // The line's next move, for a hint (the window shows its piece, then the move).
    const Dames::Coup& Indice() const;
    // The replies the line holds for the other side, in order, from here on.
    std::vector<Dames::Coup> Repliques() const;

    const Dames::Position& Actuelle() const { return actuelle_; }
    bool Resolue() const { return joues_ >= exercice_.solution.size(); }
    int Fautes() const { return fautes_; }
    const Exercice& Enonce() const { return exercice_; }

private:
    Exercice exercice_;
    Dames::Position actuelle_;
    std::size_t joues_ = 0; // plies of the line played, both sides
    int fautes_ = 0;
};

} // namespace Exercices
