#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Dames {

// The bytes of a PDN or FEN text as UTF-8 in texte: a byte-order mark dropped, and Latin-1,
// which older files use, converted when the bytes are not UTF-8. Otherwise the reason, in the
// window's language: a text past TailleMaxPdn, or one holding bytes that no text holds (a NUL,
// control codes).
std::optional<std::string> EnUtf8(std::string_view octets, std::string& texte);

// A number as the window's language writes it, its digits in groups of three: "4 194 304" in
// French, "4,194,304" in English.
std::string EnChiffres(std::uintmax_t nombre);

// The number of the line, from 1, on which this offset of the text lies.
int LigneDe(std::string_view texte, std::size_t position);

} // namespace Dames
