#pragma once

#include "rules/position.h"

#include <string>
#include <string_view>
#include <variant>

namespace Dames {

// A position in FEN, as draughts programs exchange them: "W:W31-50:B1-20", the side to move
// then each colour's squares, K before a king. Reads every form of the standard (ranges,
// "K4-6", colours in either order, a final '.', blanks around the fields); otherwise says in
// the window's language (French in the commands) which field is at fault and why.
std::variant<Position, std::string> LireFen(std::string_view texte);

// Whether the text begins as every FEN does, "W:" or "B:", blanks allowed; no PDN game does.
bool RessembleAFen(std::string_view texte);

// Plain sorted numbers, White first: "W:W31,32,K46:B1,2".
std::string EcrireFen(const Position& position);

} // namespace Dames
