/*
 * Converts text between Windows-1252 and UTF-8, one code point at a time. Reading a byte goes
 * through Plage80 to a code point and then AjouterUtf8; writing goes through LireUtf8 and then
 * OctetCp1252. What has no equivalent becomes 0xFFFD on the way in and '?' on the way out, so
 * neither direction fails.
 */
#include "game/savegame/cp1252.h"

#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t Plage80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char Inconnu = '?';

void AjouterUtf8(std::string& sortie, char32_t point) {
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | (point >> 6));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        // Three bytes are enough, as no point passed here exceeds 0xFFFD. The euro sign 0x20AC
        // becomes E2 82 AC.
        sortie += static_cast<char>(0xE0 | (point >> 12));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The code point that starts at texte[i], and moves i past it; 0xFFFD for a bad sequence.
char32_t LireUtf8(const std::string& texte, std::size_t& i) {
    const auto octet = [&](std::size_t k) { return static_cast<std::uint8_t>(texte[k]); };
    const std::uint8_t tete = octet(i++);
    if (tete < 0x80) return tete;
    // The number of bytes that follow the first; a continuation byte met here (0x80..0xBF) gives 0
    // and is refused.
    const int suite = tete >= 0xF0 ? 3 : tete >= 0xE0 ? 2 : tete >= 0xC0 ? 1 : 0;
    if (suite == 0) return 0xFFFD;
    char32_t point = tete & (0x3F >> suite);
    for (int k = 0; k < suite; ++k) {
        // The offending byte is not consumed, so the next call reads it as the start of a
        // character.
        if (i >= texte.size() || (octet(i) & 0xC0) != 0x80) return 0xFFFD;
        point = point << 6 | (octet(i++) & 0x3F);
    }
    // A longer form than needed is no character (it could hide a control code).
    constexpr char32_t Minimum[] = {0, 0x80, 0x800, 0x10000};
    // For example C0 8A decodes to 0x0A, below the 0x80 that two bytes require, and is refused.
    return point < Minimum[suite] ? 0xFFFD : point;
}

char OctetCp1252(char32_t point) {
    // These points have the same value in both sets; 0x80..0x9F do not, and need the table.
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<char>(point);
    for (int k = 0; k < 32; ++k)
        if (Plage80[k] != 0 && Plage80[k] == point) return static_cast<char>(0x80 + k);
    return Inconnu;
}

} // namespace

std::string Cp1252VersUtf8(const std::string& texte) {
    std::string sortie;
    for (char c : texte) {
        const auto octet = static_cast<std::uint8_t>(c);
        char32_t point = octet;
        if (octet >= 0x80 && octet < 0xA0)
            point = Plage80[octet - 0x80] ? Plage80[octet - 0x80] : 0xFFFD;
        AjouterUtf8(sortie, point);
    }
    return sortie;
}

std::string Utf8VersCp1252(const std::string& texte) {
    std::string sortie;
    for (std::size_t i = 0; i < texte.size();) sortie += OctetCp1252(LireUtf8(texte, i));
    return sortie;
}
