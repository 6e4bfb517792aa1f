#pragma once

#include "rules/traduisible.h"

#include <string>

// The reason for a failed file operation, in the words a player reads: "Fichier
// introuvable", "Accès au fichier refusé", "Disque plein", otherwise "Erreur E/S" and the
// system's error number.
std::string RaisonSysteme(int erreur);

// What the game says of a path that names a folder, a pipe or a device.
inline constexpr const char* PasUnFichier =
    QT_TRANSLATE_NOOP("Quadrelle", "Ce n'est pas un fichier");
