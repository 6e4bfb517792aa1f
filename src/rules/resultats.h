#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Dames {

// A game's result as PDN writes it: 2-0 a White win, 0-2 a Black win, 1-1 a draw, 0-0 both
// lost, * unknown or unfinished; "1-0" and "0-1", which some programs write with one point a
// win, are read as 2-0 and 0-2. Nothing when the text is no result.
inline std::optional<std::string_view> ResultatLu(std::string_view ecrit) {
    struct Forme {
        std::string_view ecrit, lu;
    };
    constexpr std::array<Forme, 7> Formes = {{{"2-0", "2-0"},
                                              {"0-2", "0-2"},
                                              {"1-1", "1-1"},
                                              {"0-0", "0-0"},
                                              {"*", "*"},
                                              {"1-0", "2-0"},
                                              {"0-1", "0-2"}}};
    for (const Forme& forme : Formes)
        if (ecrit == forme.ecrit) return forme.lu;
    return std::nullopt;
}

} // namespace Dames
