#pragma once

#include "support/fichiers.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The game's own program run with these arguments, each passed as it is: no shell between.
struct ResultatCommande {
    int statut;
    std::string sortie;
    std::string erreurs;
};
// How it is run: its standard output read, sent to a full device or closed; without a
// runtime folder; with files unable to grow, as on a full disk; or through another program
// (avant), given the game's path and the arguments after its own.
struct Lancement {
    enum class Sortie { Lue, Pleine, Fermee } sortie = Sortie::Lue;
    bool sansDossierExecution = false;
    bool disquePlein = false;
    std::vector<std::string> avant = {};
};
ResultatCommande LancerQuadrelle(const std::vector<std::string>& arguments,
                                 Lancement lancement = {});

// Runs an analysis ("quadrelle analyse ...") that must succeed and returns its JSON.
nlohmann::json AnalyserJson(const std::vector<std::string>& arguments);
// Checks that the program refuses these arguments: status 1, nothing on stdout, and the
// message among what it wrote on stderr.
void VerifierRefus(const std::vector<std::string>& arguments, const std::string& message);
