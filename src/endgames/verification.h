#pragma once

#include "endgames/connues.h"

namespace Finales {

// The value of a position worked out from its moves, each looked up: won if one leads to a
// position lost for the other side, lost if all lead to won ones or there is none, else
// drawn. Empty when a table it needs is not known.
std::optional<Valeur> ValeurParLesCoups(const Dames::Position& position, const Connues& connues);

// The check pass of a table: the number of its positions whose value is not the one their
// moves give. connues must hold the table and those its moves lead to.
std::uint64_t Verifier(const Valeurs& table, const Connues& connues, int fils);

} // namespace Finales
