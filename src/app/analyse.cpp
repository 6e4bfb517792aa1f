#include "app/analyse.h"
#include "analysis/commun.h"
#include "app/module_qt.h"

#include <map>

int AnalyserExplorateur(const std::vector<std::string>& arguments);
int AnalyserFen(const std::vector<std::string>& arguments);
int AnalyserFinale(const std::vector<std::string>& arguments);
int AnalyserPrises(const std::vector<std::string>& arguments);
int AnalyserJoueur(const std::vector<std::string>& arguments);
int AnalyserMeilleur(const std::vector<std::string>& arguments);
int AnalyserOrdi(const std::vector<std::string>& arguments);
int AnalyserPartie(const std::vector<std::string>& arguments);
int AnalyserPdn(const std::vector<std::string>& arguments);
int AnalyserPerft(const std::vector<std::string>& arguments);
int AnalyserSauvegarde(const std::vector<std::string>& arguments);

namespace {

// A picture of the board is drawn with Qt, in its module.
int AnalyserImage(const std::vector<std::string>& arguments) {
    return LancerModuleQt(EntreeImage, arguments);
}

using Commande = int (*)(const std::vector<std::string>&);

const std::map<std::string, Commande> Commandes = {
    {"explorer", &AnalyserExplorateur},
    {"fen", &AnalyserFen},
    {"finale", &AnalyserFinale},
    {"image", &AnalyserImage},
    {"prises", &AnalyserPrises},
    {"joueur", &AnalyserJoueur},
    {"meilleur", &AnalyserMeilleur},
    {"ordi", &AnalyserOrdi},
    {"partie", &AnalyserPartie},
    {"pdn", &AnalyserPdn},
    {"perft", &AnalyserPerft},
    {"sauver", &AnalyserSauvegarde},
};

} // namespace

int Analyser(const std::vector<std::string>& arguments) {
    if (arguments.empty() || !Commandes.contains(arguments[0])) {
        std::string liste;
        for (const auto& [nom, commande] : Commandes) liste += (liste.empty() ? "" : "|") + nom;
        return Refuser("Usage : quadrelle analyse " + liste + " ...");
    }
    return Commandes.at(arguments[0])({arguments.begin() + 1, arguments.end()});
}
