#pragma once

#include <string>
#include <string_view>

// Whether the file's own name ends in this extension (".pdn"), in any case: ".PDN" and ".pdn"
// are one.
bool FinitPar(const std::string& chemin, std::string_view extension);
bool FinitParDam(const std::string& chemin);
// The name a file is written under: the one given, with the extension added when it does not
// end so and names no folder, so that every file written can be opened again.
std::string AvecExtension(const std::string& chemin, std::string_view extension);
std::string AvecExtensionDam(const std::string& chemin);
