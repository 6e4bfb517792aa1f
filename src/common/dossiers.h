#pragma once

#include <filesystem>
#include <vector>

// Where the program finds the files it comes with and keeps the user's own: the one lookup
// that the book, the endgame tables, the window's help and sounds, and the user's data share.
namespace Commun {

// The folders of the program's data, to be tried in this order: next to the program in the
// build tree, then share/quadrelle once installed; never the working folder.
std::vector<std::filesystem::path> DossiersDuProgramme();

// The user's own data folder: $XDG_DATA_HOME/quadrelle, or ~/.local/share/quadrelle.
std::filesystem::path DossierUtilisateur();

} // namespace Commun
