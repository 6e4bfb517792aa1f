#pragma once

#include "rules/traduisible.h"

#include <string>
#include <string_view>

namespace Dames {

// What the readers of FEN and moves share: blanks around a field do not count, and a field
// at fault is quoted in the window's language.
inline std::string_view SansBlancs(std::string_view texte) {
    constexpr std::string_view blancs = " \t\r\n";
    const auto debut = texte.find_first_not_of(blancs);
    if (debut == std::string_view::npos) return {};
    return texte.substr(debut, texte.find_last_not_of(blancs) - debut + 1);
}

// A text the player wrote, between the quotation marks of the window's language.
inline std::string Guillemets(std::string_view texte) {
    return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "« %1 »"), {std::string(texte)});
}

// A text past a line's length is quoted by its beginning: a move of megabytes would make a
// message no one reads. Cut between two characters of UTF-8, never inside one.
inline std::string Cite(std::string_view texte) {
    constexpr std::size_t Longueur = 80, Debut = 60;
    if (texte.size() <= Longueur) return Guillemets(texte);
    std::size_t fin = Debut;
    while (fin > 0 && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80) --fin;
    return Guillemets(std::string(texte.substr(0, fin)) + "…");
}

// A reason that names the line at fault: "Ligne 12 : …".
inline std::string ALaLigne(int numero, const std::string& raison) {
    return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "Ligne %1 : %2"),
                    {std::to_string(numero), raison});
}

inline std::string CaseInexistante(std::string_view numero) {
    // A number of a thousand digits is said by its beginning.
    const std::string_view debut = numero.substr(0, 12);
    return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "la case %1 n'existe pas (de 1 à 50)."),
                    {std::string(debut) + (debut.size() < numero.size() ? "…" : "")});
}

inline std::string PionSurSaRangeeDeDames(int numero) {
    return Traduire(
        QT_TRANSLATE_NOOP("Quadrelle",
                          "le pion de la case %1 est déjà sur la rangée où il devient dame."),
        {std::to_string(numero)});
}

} // namespace Dames
