/*
 * Reads a command line made of one leading argument and then pairs of "--name value". The
 * constructor checks the shape and the names and keeps the values as text; Texte, Entier and Reel
 * look them up later, so a bad number is reported only when it is asked for. Errors are thrown as
 * runtime_error with a French message.
 */
#include "learning/options.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Apprentissage {

Options::Options(const std::vector<std::string>& arguments, const std::vector<std::string>& noms,
                 const std::string& usage) {
    // One argument plus whole pairs makes an odd count: "fichier --fils 4" has 3, and an even
    // count means that a name or value is missing.
    if (arguments.empty() || arguments[0].starts_with("--") || arguments.size() % 2 == 0)
        throw std::runtime_error(usage);
    premier_ = arguments[0];
    for (std::size_t k = 1; k < arguments.size(); k += 2) {
        const std::string& nom = arguments[k];
        // `noms` holds the names without their dashes; the prefix is tested first, so substr(2) is
        // always in range.
        if (!nom.starts_with("--") ||
            std::find(noms.begin(), noms.end(), nom.substr(2)) == noms.end())
            throw std::runtime_error("Option inconnue : « " + nom + " ».\n" + usage);
        if (!valeurs_.emplace(nom.substr(2), arguments[k + 1]).second)
            throw std::runtime_error("L'option « " + nom + " » est donnée deux fois.");
    }
}

std::optional<std::string> Options::Texte(const std::string& nom) const {
    const auto ici = valeurs_.find(nom);
    if (ici == valeurs_.end()) return std::nullopt;
    return ici->second;
}

// The default is returned as it is, without a check against min and max.
long long Options::Entier(const std::string& nom, long long defaut, long long min,
                          long long max) const {
    const auto texte = Texte(nom);
    if (!texte) return defaut;
    long long valeur = 0;
    const char* fin = texte->data() + texte->size();
    const auto [lu, erreur] = std::from_chars(texte->data(), fin, valeur);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x" is
    // refused, as are an empty text and a number too large for the type.
    if (erreur != std::errc() || lu != fin || valeur < min || valeur > max)
        throw std::runtime_error("--" + nom + " attend un nombre entier de " + std::to_string(min) +
                                 " à " + std::to_string(max) + ", pas « " + *texte + " ».");
    return valeur;
}

double Options::Reel(const std::string& nom, double defaut, double min, double max) const {
    const auto texte = Texte(nom);
    if (!texte) return defaut;
    double valeur = 0;
    const char* fin = texte->data() + texte->size();
    const auto [lu, erreur] = std::from_chars(texte->data(), fin, valeur);
    // Written as a negation so that "nan", for which both comparisons are false, is refused.
    if (erreur != std::errc() || lu != fin || !(valeur >= min && valeur <= max))
        throw std::runtime_error("--" + nom + " attend un nombre de " + std::to_string(min) +
                                 " à " + std::to_string(max) + ", pas « " + *texte + " ».");
    return valeur;
}

} // namespace Apprentissage
