#include "rules/encodage.h"
#include "rules/pdn.h"
#include "rules/texte.h"

#include <algorithm>
#include <cstdio>

namespace Dames {

namespace {

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

// Blanks and line ends are the only control codes a text holds; a NUL or the others mean a
// picture, an archive, a program.
bool Binaire(unsigned char octet) {
    return octet < 0x20 && octet != '\t' && octet != '\n' && octet != '\v' && octet != '\f' &&
           octet != '\r';
}

// The first byte of each UTF-8 form of two to four bytes, and the least character it holds.
struct FormeUtf8 {
    unsigned char masque, valeur;
    std::size_t longueur;
    unsigned int minimum;
};
constexpr FormeUtf8 FormesUtf8[] = {
    {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// The length of the UTF-8 character that starts here, or 0 when the bytes are not one.
std::size_t CaractereUtf8(std::string_view texte, std::size_t i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
    if (octet(i) < 0x80) return 1;
    for (const FormeUtf8& forme : FormesUtf8) {
        if ((octet(i) & forme.masque) != forme.valeur) continue;
        if (i + forme.longueur > texte.size()) return 0;
        unsigned int point = octet(i) & static_cast<unsigned char>(~forme.masque);
        for (std::size_t k = 1; k < forme.longueur; ++k) {
            if ((octet(i + k) & 0xC0) != 0x80) return 0;
            point = (point << 6) | (octet(i + k) & 0x3Fu);
        }
        // An overlong form, a surrogate or a point past Unicode is no character.
        const bool valide =
            point >= forme.minimum && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        return valide ? forme.longueur : 0;
    }
    return 0;
}

bool EstUtf8(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t longueur = CaractereUtf8(texte, i);
        if (longueur == 0) return false;
        i += longueur;
    }
    return true;
}

std::string Latin1VersUtf8(std::string_view texte) {
    std::string utf8;
    utf8.reserve(texte.size());
    for (const char c : texte) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x80) utf8 += c;
        else {
            utf8 += static_cast<char>(0xC0 | (octet >> 6));
            utf8 += static_cast<char>(0x80 | (octet & 0x3F));
        }
    }
    return utf8;
}

constexpr std::uintmax_t Mo = 1 << 20;
std::string EnOctets(std::uintmax_t octets) {
    return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "%1 octets"), {EnChiffres(octets)});
}

// "4,0 Mo": cut at the tenth rather than rounded, so that a file just past the limit is not
// said to be larger than it is.
std::string EnMo(std::uintmax_t octets) {
    const std::uintmax_t dixiemes = octets * 10 / Mo;
    //: a size in megabytes to the tenth, as in 4,5 Mo
    return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "%1,%2 Mo"),
                    {std::to_string(dixiemes / 10), std::to_string(dixiemes % 10)});
}

} // namespace

std::string EnChiffres(std::uintmax_t nombre) {
    // In French, a space that no line breaks.
    //: the separator between groups of three digits, a no-break space as in 100 000
    const std::string separateur = Traduire(QT_TRANSLATE_NOOP("Quadrelle", "\u00A0"));
    const std::string chiffres = std::to_string(nombre);
    std::string groupes;
    for (std::size_t k = 0; k < chiffres.size(); ++k) {
        if (k > 0 && (chiffres.size() - k) % 3 == 0) groupes += separateur;
        groupes += chiffres[k];
    }
    return groupes;
}

std::string TropGrandPourDuPdn(const char* modele, std::uintmax_t octets) {
    return Traduire(modele,
                    {EnMo(octets),
                     EnOctets(octets),
                     std::to_string(TailleMaxPdn / Mo),
                     EnOctets(TailleMaxPdn)});
}

int LigneDe(std::string_view texte, std::size_t position) {
    return 1 + static_cast<int>(
                   std::count(texte.begin(), texte.begin() + static_cast<long>(position), '\n'));
}

std::optional<std::string> EnUtf8(std::string_view octets, std::string& texte) {
    if (octets.size() > TailleMaxPdn) return TropGrandPourDuPdn(TexteTropGrand, octets.size());
    const auto binaire = std::find_if(octets.begin(), octets.end(), [](char c) {
        return Binaire(static_cast<unsigned char>(c));
    });
    if (binaire != octets.end()) {
        const auto position = static_cast<std::size_t>(binaire - octets.begin());
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(*binaire));
        return ALaLigne(LigneDe(octets, position),
                        Traduire(QT_TRANSLATE_NOOP("Quadrelle",
                                                   "l'octet %1 n'a pas sa place dans un texte ; "
                                                   "ce n'est pas du PDN."),
                                 {code}));
    }
    if (octets.starts_with(MarqueUtf8)) octets.remove_prefix(MarqueUtf8.size());
    texte = EstUtf8(octets) ? std::string(octets) : Latin1VersUtf8(octets);
    return std::nullopt;
}

} // namespace Dames
