#include "platform/plateforme.h"

const char* TitreBoite(TypeBoite type) {
    switch (type) {
    case TypeBoite::Confirmation: return "Confirmation";
    case TypeBoite::Avertissement: return "Avertissement";
    case TypeBoite::Information: return "Information";
    case TypeBoite::Erreur: return "Erreur";
    }
    return "";
}
