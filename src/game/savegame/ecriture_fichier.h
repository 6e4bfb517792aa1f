#pragma once

#include <optional>
#include <string>

// Writes these bytes to the file, in full or not at all: they go to a new file beside it,
// which replaces it only once written and flushed to the disk, so a failure never destroys
// the file already there. A file that exists keeps its permissions; one that cannot be
// written, a folder, a pipe or a device is refused. Returns the reason in French on failure.
std::optional<std::string> EcrireEnEntier(const std::string& chemin, const std::string& contenu);
