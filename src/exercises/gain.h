#pragma once

// When a line has won: the measure the finder stops at and the checker reads again.

#include "endgames/tables.h"
#include "exercises/exercice.h"

#include <optional>

namespace Exercices {

// A king counts three men: a man crowned by force gains as much as two men taken.
int Bilan(const Dames::Position& position, Dames::Camp camp);

// What the solver (camp), who stood at bilanDepart, has won once the line reaches this
// position: nothing while a capture is due, since the exchange is not over; the tables' win;
// else a king of his own more and a bilan two men higher; else that bilan alone.
std::optional<Motif> GainAtteint(const Dames::Position& depart, const Dames::Position& ici,
                                 const Finales::Tables* tables);

} // namespace Exercices
