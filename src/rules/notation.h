#pragma once

#include "rules/rafles.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Dames {

// A legal move as players write it: "32-28", "28x19", or the squares it lands on in full,
// "47x38x24x13x36", when another legal capture goes from the same square to the same square
// taking other pieces.
std::string NoterCoup(const Coup& coup, const ListeCoups& legaux);

// The legal move that the text names, in any of those forms; a capture's path may be given
// even where it is not needed. Otherwise the reason, in the window's language.
std::variant<Coup, std::string> LireCoup(std::string_view texte, const Position& position,
                                         Regles regles);

// A move of a game whose rules are not written down: the official rules first, then the game's
// own, so that games played on either read back. Written so, it reads back as itself: in full
// when a move of either rules goes from the same square to the same square taking others.
std::variant<Coup, std::string> LireCoupDeLaPartie(std::string_view texte,
                                                   const Position& position);
// A move of a game whose rules may be known: the game's own first, then the official ones,
// which a game of the game's own may still write; the official rules alone. The captures
// checked are paid for out of the effort, which the moves of a file share; once it is spent,
// the move is refused, saying so.
std::variant<Coup, std::string> LireCoupDeLaPartie(std::string_view texte, const Position& position,
                                                   std::optional<Regles> regles, Effort& effort);

// The effort of reading one text: a few seconds at most of following captures, and a hundred
// times what the longest games ask.
inline constexpr std::uint64_t EffortDeLecture = 10'000'000;
std::string NoterCoupDeLaPartie(const Coup& coup, const Position& position);
// The same, the captures it checks paid for: nothing once the effort is spent.
std::optional<std::string> NoterCoupDeLaPartie(const Coup& coup, const Position& position,
                                               Effort& effort);

} // namespace Dames
