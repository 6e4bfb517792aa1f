// The opening book's generator (book/generation.h): writes the book on standard output, which
// scripts/livre puts in resources/livre. With --journal, each position is written there as it
// is done, and a run stopped goes on from it; to --prolonger plies, the lines the engine meets,
// --noeuds the thousands of nodes of its longest reply.
//   quadrelle_livre [--plies N] [--profondeur D] [--marge M] [--largeur L] [--fils F]
//                   [--tri D] [--candidats N] [--prolonger P] [--noeuds K] [--journal FICHIER]

#include "book/generation.h"
#include "common/ligne_commande.h"

#include <iostream>

namespace {

constexpr const char* Usage =
    "Usage : quadrelle_livre [--plies N] [--profondeur D] [--marge M] [--largeur L] [--fils F] "
    "[--tri D] [--candidats N] [--prolonger P] [--noeuds K] [--journal FICHIER]";

// The settings of the command line over the defaults, or why they are refused.
std::variant<Livres::Reglages, std::string> Lire(const std::vector<std::string>& arguments) {
    Livres::Reglages reglages;
    // Each number's setting, its least and its largest.
    const std::vector<std::tuple<std::string, int*, int, int>> nombres = {
        {"--plies", &reglages.plies, 0, 100},
        {"--profondeur", &reglages.profondeur, 1, 100},
        {"--marge", &reglages.marge, 0, 100},
        {"--largeur", &reglages.largeur, 1, 100},
        {"--fils", &reglages.fils, 1, 100},
        {"--tri", &reglages.tri, 0, 100},
        {"--candidats", &reglages.candidats, 1, 100},
        {"--prolonger", &reglages.prolonger, 0, 100},
        {"--noeuds", &reglages.noeuds, 1, 1'000'000}};
    Commun::Grammaire grammaire{.options = {"--journal"}, .usage = Usage};
    for (const auto& nombre : nombres) grammaire.options.push_back(std::get<0>(nombre));
    const auto lue = Commun::LigneCommande::Lire(arguments, grammaire);
    if (const auto* refus = std::get_if<std::string>(&lue)) return *refus;
    const auto& ligne = std::get<Commun::LigneCommande>(lue);
    for (const auto& [option, valeur, minimum, maximum] : nombres) {
        const auto texte = ligne.Valeur(option);
        if (!texte) continue;
        const auto lu = Commun::LireEntier(*texte, minimum, maximum, Commun::NomOption(option));
        if (const auto* refus = std::get_if<std::string>(&lu)) return *refus;
        *valeur = std::get<int>(lu);
    }
    reglages.journal = ligne.Valeur("--journal").value_or("");
    return reglages;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto reglages = Lire({argv + 1, argv + argc});
    if (const auto* refus = std::get_if<std::string>(&reglages)) {
        std::cerr << *refus << '\n';
        return 2;
    }
    try {
        Livres::Generer(std::get<Livres::Reglages>(reglages), std::cout);
        return std::cout.flush() ? 0 : 1;
    } catch (const std::exception& erreur) {
        std::cerr << erreur.what() << '\n';
        return 1;
    }
}
