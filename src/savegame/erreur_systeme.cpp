#include "savegame/erreur_systeme.h"

#include <cerrno>

std::string RaisonSysteme(int erreur) {
    switch (erreur) {
    case ENOENT:
    case ENOTDIR: return "Fichier introuvable";
    case EACCES:
    case EPERM:
    case EROFS: return "Accès au fichier refusé";
    case ENOSPC:
    case EDQUOT: return "Disque plein";
    case EISDIR: return PasUnFichier;
    default: return "Erreur E/S " + std::to_string(erreur);
    }
}
