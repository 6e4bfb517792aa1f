#include "platform/compte.h"

#include <pwd.h>
#include <unistd.h>

std::string NomDuCompte() {
    const passwd* compte = getpwuid(getuid());
    if (compte == nullptr) return {};
    // The comment field holds the full name first, then office and telephone after commas.
    const std::string commentaire = compte->pw_gecos != nullptr ? compte->pw_gecos : "";
    const std::string nom = commentaire.substr(0, commentaire.find(','));
    return nom.empty() ? std::string(compte->pw_name) : nom;
}
