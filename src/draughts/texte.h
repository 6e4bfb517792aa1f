#pragma once

#include <string>
#include <string_view>

namespace Dames {

// What the readers of FEN and moves share: blanks around a field do not count, and a field
// at fault is quoted in French.
inline std::string_view SansBlancs(std::string_view texte) {
    constexpr std::string_view blancs = " \t\r\n";
    const auto debut = texte.find_first_not_of(blancs);
    if (debut == std::string_view::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1);
}

inline std::string Cite(std::string_view texte) { return "« " + std::string(texte) + " »"; }

inline std::string CaseInexistante(std::string_view numero) {
    return "la case " + std::string(numero) + " n'existe pas (de 1 à 50).";
}

inline std::string PionSurSaRangeeDeDames(int numero) {
    return "le pion de la case " + std::to_string(numero) +
           " est déjà sur la rangée où il devient dame.";
}

} // namespace Dames
