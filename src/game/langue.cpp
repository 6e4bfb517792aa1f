#include "game/langue.h"

namespace {

std::string Francais(const char* texte) { return texte; }

TTraducteur Traducteur = Francais;

} // namespace

void InstallerTraducteur(TTraducteur traducteur) {
    Traducteur = traducteur != nullptr ? traducteur : Francais;
}

std::string Traduire(const char* texte) { return Traducteur(texte); }

// In one pass, so that a value holding "%2" (a file's name) is left as it is.
std::string Traduire(const char* texte, std::initializer_list<std::string> valeurs) {
    const std::string modele = Traducteur(texte);
    std::string resultat;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        const std::size_t rang = i + 1 < modele.size() && modele[i] == '%'
                                     ? static_cast<std::size_t>(modele[i + 1] - '0')
                                     : 0;
        if (rang >= 1 && rang <= valeurs.size() && rang <= 9) {
            resultat += *(valeurs.begin() + (rang - 1));
            ++i;
        } else resultat += modele[i];
    }
    return resultat;
}

namespace {

bool Renseigne(const char* variable) { return variable != nullptr && *variable != '\0'; }

// "en", "en_GB.UTF-8", "en:fr": English; "C", "fr_FR", "de": not.
bool Anglais(const std::string& langue) {
    return langue.size() >= 2 && langue.compare(0, 2, "en") == 0 &&
           (langue.size() == 2 || langue[2] == '_' || langue[2] == '.' || langue[2] == ':' ||
            langue[2] == '@');
}

} // namespace

bool EnAnglais(const std::string& choix, const TLangueSysteme& systeme) {
    if (choix == "en") return true;
    if (choix == "fr") return false;
    // Without a locale of its own (LANG=C), the system's LANGUAGE is not read, as gettext does.
    const char* locale = Renseigne(systeme.lcAll)        ? systeme.lcAll
                         : Renseigne(systeme.lcMessages) ? systeme.lcMessages
                                                         : systeme.lang;
    if (Renseigne(systeme.language) && !(Renseigne(locale) && std::string(locale) == "C"))
        return Anglais(systeme.language);
    return Renseigne(locale) && Anglais(locale);
}
