#pragma once

#include <cstdint>
#include <string>

// The bytes of a file, or why they could not be read: in French (erreur), or the file being
// larger than the reader allowed (tropGrand, with the size found), which each reader words its
// own way.
struct FichierLu {
    std::string contenu;
    std::string erreur;
    bool tropGrand = false;
    std::uintmax_t taille = 0;
};

// Reads a regular file of at most tailleMax bytes; a folder, a pipe or a device is refused
// before it can block the game or answer with something else.
FichierLu LireFichier(const std::string& chemin, std::uintmax_t tailleMax);
