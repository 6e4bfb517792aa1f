#pragma once

// What the fuzzers check of a reader's answer beyond its not failing. A property broken ends
// the run as a crash does, so that libFuzzer keeps the input that broke it.

#include "rules/encodage.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

inline void Exiger(bool vrai) {
    if (!vrai) std::abort();
}

inline std::string_view Octets(const std::uint8_t* donnees, std::size_t taille) {
    return {reinterpret_cast<const char*>(donnees), taille};
}

// A text fit to show: UTF-8 as it stands, with no byte that the readers take for binary.
inline bool Lisible(std::string_view texte) {
    std::string utf8;
    return !Dames::EnUtf8(texte, utf8) && utf8 == texte;
}

// A line fit for a terminal's log: nothing a terminal would obey, no control character of
// either range (C0, DEL, or C1 as UTF-8 writes it: C2 80 to C2 9F).
inline bool Imprimable(std::string_view texte) {
    for (std::size_t k = 0; k < texte.size(); ++k) {
        const auto octet = static_cast<unsigned char>(texte[k]);
        const bool c1 = octet == 0xC2 && k + 1 < texte.size() &&
                        static_cast<unsigned char>(texte[k + 1]) < 0xA0;
        if (octet < 0x20 || octet == 0x7F || c1) return false;
    }
    return Lisible(texte);
}

// The pieces of the input between separators: its lines, words or messages.
template <typename Action>
void PourChaqueMorceau(std::string_view texte, char separateur, Action action) {
    while (!texte.empty()) {
        const auto fin = texte.find(separateur);
        action(texte.substr(0, fin));
        if (fin == std::string_view::npos) break;
        texte.remove_prefix(fin + 1);
    }
}
