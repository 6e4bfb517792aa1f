#pragma once

#include "rules/pdn.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The games of a PDN file (or the position of a FEN file); otherwise the reason, as
// for a saved game: a missing file, a folder, one too large, or what the reader refuses.
std::variant<std::vector<Dames::PartiePdn>, std::string> LireFichierPdn(const std::string& chemin);

// Writes the games as a PDN file, in full or not at all, as a game is saved; the French
// reason on failure.
std::optional<std::string> EcrireFichierPdn(const std::string& chemin,
                                            const std::vector<Dames::Partie>& parties);
// The same for games already written as PDN.
std::optional<std::string> EcrireTextePdn(const std::string& chemin, const std::string& texte);
// One game as it was read, or as the export makes it.
std::optional<std::string> EcrireFichierPdn(const std::string& chemin,
                                            const Dames::PartiePdn& partie);
