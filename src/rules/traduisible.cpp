/*
 * Passes each text through one translator function shared by the whole program, then fills the
 * numbered places in what it returns. A translator serves the calls made after it is installed.
 */
#include "rules/traduisible.h"

namespace {

std::string Francais(const char* texte) { return texte; }

TTraducteur Traducteur = Francais;

} // namespace

void InstallerTraducteur(TTraducteur traducteur) {
    // Null brings French back, so Traducteur can be called without a check.
    Traducteur = traducteur != nullptr ? traducteur : Francais;
}

std::string Traduire(const char* texte) { return Traducteur(texte); }

// In one pass, so that a value holding "%2" (a file's name) is left as it is.
std::string Traduire(const char* texte, std::initializer_list<std::string> valeurs) {
    const std::string modele = Traducteur(texte);
    std::string resultat;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        // One digit is read: "%12" is the first value followed by "2". A number without a value,
        // such as "%3" with two values, is copied unchanged.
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
