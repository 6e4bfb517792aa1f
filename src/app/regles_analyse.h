#pragma once

#include "draughts/position.h"

#include <string>
#include <variant>

// The rule sets as the command line names them: "--regles officielles|classiques".
struct NomRegles {
    const char* nom;
    Dames::Regles regles;
};
inline constexpr NomRegles LesRegles[] = {{"officielles", Dames::Regles::Officielles},
                                          {"classiques", Dames::Regles::Classiques}};

// The rules named, else the French message that lists them.
inline std::variant<const NomRegles*, std::string> LireRegles(const std::string& texte) {
    for (const NomRegles& connues : LesRegles)
        if (texte == connues.nom) return &connues;
    return "Les règles sont « officielles » ou « classiques », pas « " + texte + " ».";
}
