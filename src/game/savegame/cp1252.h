#pragma once

#include <string>

// Saved games are 8-bit Windows-1252 text; the game works in UTF-8.
std::string Cp1252VersUtf8(const std::string& texte);
// A character the code page lacks, or a byte that is not UTF-8, is written '?'.
std::string Utf8VersCp1252(const std::string& texte);
