#include "learning/ouvertures.h"
#include "rules/fen.h"

#include <fstream>

namespace Apprentissage {

std::variant<std::vector<Dames::Position>, std::string> LireOuvertures(const std::string& chemin) {
    std::ifstream fichier(chemin);
    if (!fichier) return "Impossible de lire « " + chemin + " ».";
    std::vector<Dames::Position> ouvertures;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (ligne.empty() || ligne.starts_with('#')) continue;
        auto lue = Dames::LireFen(ligne);
        if (auto* erreur = std::get_if<std::string>(&lue)) return chemin + " : " + *erreur;
        ouvertures.push_back(std::get<Dames::Position>(lue));
    }
    if (ouvertures.empty()) return "« " + chemin + " » ne contient aucune ouverture.";
    return ouvertures;
}

} // namespace Apprentissage
