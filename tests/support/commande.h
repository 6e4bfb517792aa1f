#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Runs the game's own program with these arguments (already quoted for the shell), after
// what comes before it on the shell's line (an "env -u ...", a "ulimit ...; exec").
struct ResultatCommande {
    int statut;
    std::string sortie;
    std::string erreurs;
};
ResultatCommande LancerQuadrelle(const std::string& arguments, const std::string& avant = "");
std::string Fixture(const std::string& nom);

// Runs an analysis that must succeed and returns the JSON it printed.
nlohmann::json AnalyserJson(const std::string& arguments);
// Checks that the program refuses these arguments: status 1, nothing on stdout, and the
// message among what it wrote on stderr.
void VerifierRefus(const std::string& arguments, const std::string& message);
