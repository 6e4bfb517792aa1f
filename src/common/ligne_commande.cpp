/*
 * Sorts raw arguments into words, flags and option values by a program's grammar, then answers
 * queries on them. Reading checks only names and counts: a number is parsed and range-checked when
 * asked for, so a bad one is refused then. Each refusal comes back as the string side of a
 * variant.
 */
#include "common/ligne_commande.h"

#include <algorithm>
#include <sstream>

namespace Commun {

namespace {

bool Parmi(const std::vector<std::string>& noms, const std::string& nom) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

std::string AvecUsage(const std::string& raison, const Grammaire& grammaire) {
    return raison + "\n" + grammaire.usage;
}

} // namespace

std::variant<LigneCommande, std::string>
LigneCommande::Lire(const std::vector<std::string>& arguments, const Grammaire& grammaire) {
    LigneCommande ligne;
    bool finDesOptions = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        // Tested first, so that after one "--" a second is itself a word; "-5", with its single
        // dash, is a word too.
        if (finDesOptions || !argument.starts_with("--")) {
            ligne.mots_.push_back(argument);
        } else if (argument == "--") {
            finDesOptions = true;
        } else if (Parmi(grammaire.drapeaux, argument)) {
            ligne.drapeaux_.insert(argument);
        } else if (!Parmi(grammaire.options, argument)) {
            return AvecUsage("Option inconnue : « " + argument + " ».", grammaire);
        } else if (k + 1 == arguments.size()) {
            return AvecUsage(NomOption(argument) + " attend une valeur.", grammaire);
        } else {
            // The check above guarantees a next argument; it is taken whole, even if it begins
            // with "--", and skipped by the loop.
            ligne.valeurs_[argument] = arguments[++k];
        }
    }
    if (ligne.mots_.size() < grammaire.motsMin || ligne.mots_.size() > grammaire.motsMax)
        return grammaire.usage;
    return ligne;
}

std::optional<std::string> LigneCommande::Valeur(const std::string& option) const {
    const auto ici = valeurs_.find(option);
    if (ici == valeurs_.end()) return std::nullopt;
    return ici->second;
}

bool LigneCommande::A(const std::string& option) const {
    return valeurs_.contains(option) || drapeaux_.contains(option);
}

std::variant<double, std::string> LigneCommande::Reel(const std::string& option, double defaut,
                                                      double minimum, double maximum) const {
    const auto texte = Valeur(option);
    // The default is returned as it is, not checked against the range.
    if (!texte) return defaut;
    return LireReel(*texte, minimum, maximum, NomOption(option));
}

std::string RefusNombre(const std::string& quoi, const std::string& attendu,
                        const std::string& texte) {
    return quoi + " doit être " + attendu + ", pas « " + texte + " ».";
}

std::variant<double, std::string> LireReel(const std::string& texte, double minimum, double maximum,
                                           const std::string& quoi) {
    double valeur = 0;
    const char* fin = texte.data() + texte.size();
    // Parsing ignores the locale and stops at the first character that does not fit: "12x" leaves
    // lu short of fin and is refused, as is empty text.
    const auto [lu, erreur] = std::from_chars(texte.data(), fin, valeur);
    // A NaN fails both comparisons.
    if (erreur == std::errc() && lu == fin && valeur >= minimum && valeur <= maximum) return valeur;
    // A stream writes 0.5 where std::to_string would write 0.500000.
    std::ostringstream attendu;
    attendu << "un nombre de " << minimum << " à " << maximum;
    return RefusNombre(quoi, attendu.str(), texte);
}

std::string NomOption(const std::string& option) { return "L'option « " + option + " »"; }

} // namespace Commun
