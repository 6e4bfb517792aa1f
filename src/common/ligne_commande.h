#pragma once

#include <charconv>
#include <concepts>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

// The command lines of every program of the tree: options with a value ("--temps 500"), flags
// ("--suite") and the program's own words (files, FEN, players) in any order among them.
namespace Commun {

// Its members have defaults, so that a program names only those it uses.
struct Grammaire {
    std::vector<std::string> options = {};  // each followed by its value
    std::vector<std::string> drapeaux = {}; // alone
    std::size_t motsMin = 0;
    std::size_t motsMax = 0;
    std::string usage = {}; // shown with every refusal
};

class LigneCommande {
public:
    // The line read, or why it is refused, in French, with the usage: an option the program
    // does not know or without its value, too few or too many words. An option given again
    // takes its last value, so that a script may add to the defaults it passes. After "--"
    // everything is a word, for a file whose name begins with "--".
    static std::variant<LigneCommande, std::string> Lire(const std::vector<std::string>& arguments,
                                                         const Grammaire& grammaire);

    const std::vector<std::string>& Mots() const { return mots_; }
    // The option's value, or nothing when it is not given.
    std::optional<std::string> Valeur(const std::string& option) const;
    // Whether the option or the flag is given.
    bool A(const std::string& option) const;
    // The option's whole number, or `defaut` when it is not given; the refusal names the
    // option unless told what it is ("Le temps").
    template <std::integral Entier>
    std::variant<Entier, std::string> Nombre(const std::string& option, Entier defaut,
                                             Entier minimum, Entier maximum,
                                             const std::string& quoi = "") const;
    std::variant<double, std::string> Reel(const std::string& option, double defaut, double minimum,
                                           double maximum) const;

private:
    std::vector<std::string> mots_;
    std::map<std::string, std::string> valeurs_;
    std::set<std::string> drapeaux_;
};

// "Le temps" doit être ..., pas « x ».: what a refusal of a number says it expected.
std::string RefusNombre(const std::string& quoi, const std::string& attendu,
                        const std::string& texte);

// A whole number in plain decimal digits from minimum to maximum, else the French message that
// says what was expected of it ("La case", "Le niveau", "L'option « --fils »"...).
template <std::integral Entier>
std::variant<Entier, std::string> LireEntier(const std::string& texte, Entier minimum,
                                             Entier maximum, const std::string& quoi) {
    Entier valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto [lu, erreur] = std::from_chars(texte.data(), fin, valeur);
    if (erreur == std::errc() && lu == fin && valeur >= minimum && valeur <= maximum) return valeur;
    return RefusNombre(quoi,
                       "un nombre entier de " + std::to_string(minimum) + " à " +
                           std::to_string(maximum),
                       texte);
}

// A number, "0.75" or "1e-4", from minimum to maximum; else the French message.
std::variant<double, std::string> LireReel(const std::string& texte, double minimum, double maximum,
                                           const std::string& quoi);

// How a refusal names an option whose value is wrong: "L'option « --fils »".
std::string NomOption(const std::string& option);

template <std::integral Entier>
std::variant<Entier, std::string> LigneCommande::Nombre(const std::string& option, Entier defaut,
                                                        Entier minimum, Entier maximum,
                                                        const std::string& quoi) const {
    const auto texte = Valeur(option);
    if (!texte) return defaut;
    return LireEntier(*texte, minimum, maximum, quoi.empty() ? NomOption(option) : quoi);
}

} // namespace Commun
