#pragma once

#include <string>

// Whether the file's own name ends in ".dam", in any case: ".DAM" and ".dam" are one.
bool FinitParDam(const std::string& chemin);
// The name a game is saved under: the one given, with ".dam" added when it does not end so
// and names no folder, so that every file saved can be opened again.
std::string AvecExtensionDam(const std::string& chemin);
