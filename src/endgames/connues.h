#pragma once

#include "endgames/valeurs.h"

#include <map>
#include <optional>

namespace Finales {

// The tables made or read so far, whole in memory: what the making of the next ones looks up.
class Connues {
public:
    void Ajouter(Valeurs valeurs);
    const Valeurs* Trouver(const Materiel& materiel) const;
    // Lets go of the tables of this many pieces with at most so many men, no longer needed.
    void Oublier(int pieces, int pionsMax);

    // The value of any position for its side to move, if its table is known. A side left
    // without pieces has lost.
    std::optional<Valeur> ValeurDe(const Dames::Position& position) const;

private:
    std::map<int, Valeurs> tables_;
};

} // namespace Finales
