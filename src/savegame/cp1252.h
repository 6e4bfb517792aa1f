#pragma once

#include <string>

// Saved games are 8-bit Windows-1252 text; the game works in UTF-8.
std::string Cp1252VersUtf8(const std::string& texte);
