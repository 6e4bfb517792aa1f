#include "support/commande.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

std::string Fixture(const std::string& nom) {
    return std::string(std::getenv("QUADRELLE_FIXTURES")) + "/" + nom;
}

ResultatCommande LancerQuadrelle(const std::string& arguments) {
    const auto erreurs = std::filesystem::temp_directory_path() /
                         ("quadrelle-stderr-" + std::to_string(::getpid()));
    const std::string ligne = std::string(std::getenv("QUADRELLE_EXE")) + " " + arguments +
                              " 2>" + erreurs.string();
    ResultatCommande resultat{};
    FILE* tube = ::popen(ligne.c_str(), "r");
    char tampon[4096];
    std::size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, tube)) > 0) resultat.sortie.append(tampon, lus);
    resultat.statut = WEXITSTATUS(::pclose(tube));
    std::ifstream flux(erreurs);
    std::stringstream texte;
    texte << flux.rdbuf();
    resultat.erreurs = texte.str();
    std::filesystem::remove(erreurs);
    return resultat;
}
