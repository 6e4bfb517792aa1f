#pragma once

#include "rules/noms_regles.h"

#include <string>
#include <variant>

// The rules named on the command line, "--regles officielles|classiques", else the French
// message that lists them.
inline std::variant<const Dames::NomRegles*, std::string> LireRegles(const std::string& texte) {
    if (const Dames::NomRegles* connues = Dames::ReglesNommees(texte)) return connues;
    return "Les règles sont « officielles » ou « classiques », pas « " + texte + " ».";
}
