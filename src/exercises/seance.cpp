/*
 * Walks a solver through an exercise's line, with joues_ as the index of the next move and
 * actuelle_ kept in step with it. A right move advances both by two plies, his own and the reply,
 * or by one when it ends the line.
 */
#include "exercises/seance.h"

namespace Exercices {

Seance::Seance(const Exercice& exercice) : exercice_(exercice), actuelle_(exercice.position) {}

bool Seance::EstJuste(const Dames::Coup& coup) const {
    return !Resolue() && exercice_.solution[joues_] == coup;
}

Seance::Reponse Seance::Jouer(const Dames::Coup& coup) {
    if (!EstJuste(coup)) {
        if (!Resolue()) ++fautes_;
        return {Resolue() ? Verdict::Resolu : Verdict::Faux, std::nullopt};
    }
    actuelle_.Jouer(coup);
    ++joues_;
    std::optional<Dames::Coup> replique;
    if (!Resolue()) {
        replique = exercice_.solution[joues_];
        actuelle_.Jouer(*replique);
        ++joues_;
    }
    return {Resolue() ? Verdict::Resolu : Verdict::Juste, replique};
}

const Dames::Coup& Seance::Indice() const {
    return exercice_.solution[Resolue() ? exercice_.solution.size() - 1 : joues_];
}

std::vector<Dames::Coup> Seance::Repliques() const {
    std::vector<Dames::Coup> repliques;
    // With 2 plies played of 5, the reply still to come is at index 3.
    for (std::size_t k = joues_ + 1; k < exercice_.solution.size(); k += 2)
        repliques.push_back(exercice_.solution[k]);
    return repliques;
}

} // namespace Exercices
