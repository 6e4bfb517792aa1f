#include "platform/plateforme.h"

#include "game/langue.h"

const char* TitreBoite(TypeBoite type) {
    switch (type) {
    case TypeBoite::Confirmation: return QT_TRANSLATE_NOOP("Quadrelle", "Confirmation");
    case TypeBoite::Avertissement: return QT_TRANSLATE_NOOP("Quadrelle", "Avertissement");
    case TypeBoite::Information: return QT_TRANSLATE_NOOP("Quadrelle", "Information");
    case TypeBoite::Erreur: return QT_TRANSLATE_NOOP("Quadrelle", "Erreur");
    }
    return "";
}
