#pragma once

#include "rules/position.h"

#include <string>
#include <string_view>
#include <variant>

namespace Protocoles {

// Both protocols write a position as the side to move followed by the 50 squares in order,
// one letter a square; only their letters differ.
struct Alphabet {
    const char* nom;       // "Hub", "DXP": who is quoted in a message
    char trait[2];         // White, Black to move
    char pion[2], dame[2]; // White's, Black's
    char vide;
};

inline constexpr Alphabet AlphabetHub{"Hub", {'W', 'B'}, {'w', 'b'}, {'W', 'B'}, 'e'};
inline constexpr Alphabet AlphabetDxp{"DXP", {'W', 'Z'}, {'w', 'z'}, {'W', 'Z'}, 'e'};
inline constexpr std::size_t LongueurPosition = 1 + Dames::NbCasesJouables;

// The position, or the French reason why the text is none: its length, a letter, a man on
// the row where it would be a king, more than twenty pieces a side.
std::variant<Dames::Position, std::string> LirePosition(std::string_view texte,
                                                        const Alphabet& alphabet);
std::string EcrirePosition(const Dames::Position& position, const Alphabet& alphabet);

} // namespace Protocoles
