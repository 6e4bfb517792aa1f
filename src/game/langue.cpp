#include "game/langue.h"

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
