#include "support/commande.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

std::string Fixture(const std::string& nom) {
    return std::string(std::getenv("QUADRELLE_FIXTURES")) + "/" + nom;
}

ResultatCommande LancerQuadrelle(const std::string& arguments, const std::string& avant) {
    const auto erreurs = std::filesystem::temp_directory_path() /
                         ("quadrelle-stderr-" + std::to_string(::getpid()));
    const std::string ligne =
        avant + std::getenv("QUADRELLE_EXE") + " " + arguments + " 2>" + erreurs.string();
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

nlohmann::json AnalyserJson(const std::string& arguments) {
    const auto resultat = LancerQuadrelle("analyse " + arguments);
    EXPECT_EQ(resultat.statut, 0) << resultat.erreurs;
    return nlohmann::json::parse(resultat.sortie);
}

void VerifierRefus(const std::string& arguments, const std::string& message) {
    const auto resultat = LancerQuadrelle(arguments);
    EXPECT_EQ(resultat.statut, 1) << arguments;
    EXPECT_TRUE(resultat.sortie.empty()) << arguments;
    EXPECT_NE(resultat.erreurs.find(message), std::string::npos) << resultat.erreurs;
}
