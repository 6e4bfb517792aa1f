/*
 * Maps a system error number to the reason shown to the player; codes with the same meaning for
 * the player share one text, and any other code is quoted by its number.
 */
#include "game/savegame/erreur_systeme.h"

#include "rules/traduisible.h"

#include <cerrno>

std::string RaisonSysteme(int erreur) {
    switch (erreur) {
    case ENOENT:
    case ENOTDIR: return QT_TRANSLATE_NOOP("Quadrelle", "Fichier introuvable");
    case EACCES:
    case EPERM:
    case EROFS: return QT_TRANSLATE_NOOP("Quadrelle", "Accès au fichier refusé");
    case ENOSPC:
    case EDQUOT: return QT_TRANSLATE_NOOP("Quadrelle", "Disque plein");
    case EISDIR: return PasUnFichier;
    default:
        return Traduire(QT_TRANSLATE_NOOP("Quadrelle", "Erreur E/S %1"), {std::to_string(erreur)});
    }
}
