/*
 * Makes outside text fit to quote in a message: it is cut first, then cleaned byte by byte. Bytes
 * of multi-byte characters are all 0x80 or more, so replacing control bytes never damages one.
 */
#include "game/savegame/montrable.h"

#include <cstdint>

namespace {

bool Controle(char c) {
    const auto octet = static_cast<std::uint8_t>(c);
    return octet < 0x20 || octet == 0x7F;
}

bool SuiteUtf8(char c) { return (static_cast<std::uint8_t>(c) & 0xC0) == 0x80; }

} // namespace

std::string TexteMontrable(const std::string& utf8, std::size_t longueurMax) {
    std::string texte = utf8;
    bool coupe = false;
    if (texte.size() > longueurMax) {
        // Never in the middle of a character.
        std::size_t fin = longueurMax;
        while (fin > 0 && SuiteUtf8(texte[fin])) --fin;
        texte.resize(fin);
        coupe = true;
    }
    for (char& c : texte)
        if (Controle(c)) c = '?';
    return coupe ? texte + "…" : texte;
}
