#pragma once

#include "rules/position.h"

#include <string_view>

namespace Dames {

// The rule sets as the game names them in its texts: on the command line
// ("--regles classiques") and in the PDN tag of our own that says which a game was played under.
struct NomRegles {
    std::string_view nom;
    Regles regles;
};
inline constexpr NomRegles LesRegles[] = {{"officielles", Regles::Officielles},
                                          {"classiques", Regles::Classiques}};

constexpr std::string_view NomDesRegles(Regles regles) {
    return regles == Regles::Officielles ? LesRegles[0].nom : LesRegles[1].nom;
}

// The rules of that name, or none.
constexpr const NomRegles* ReglesNommees(std::string_view nom) {
    for (const NomRegles& connues : LesRegles)
        if (nom == connues.nom) return &connues;
    return nullptr;
}

} // namespace Dames
