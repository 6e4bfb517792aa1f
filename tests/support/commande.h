#pragma once

#include <string>

// Runs the game's own program with these arguments (already quoted for the shell).
struct ResultatCommande {
    int statut;
    std::string sortie;
    std::string erreurs;
};
ResultatCommande LancerQuadrelle(const std::string& arguments);
std::string Fixture(const std::string& nom);
