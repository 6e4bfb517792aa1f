#include "analysis/commun.h"
#include "app/limites_analyse.h"
#include "game/pdn/fichiers.h"
#include "study/revue.h"

namespace {

constexpr const char* Usage = "Usage : quadrelle analyse partie FICHIER.pdn "
                              "[--temps MS | --profondeur N] [--partie N]";
constexpr int TempsParDefautMs = 500;
constexpr int TempsMaxMs = 600 * 1000;
constexpr int PartiesMax = 1000000;

struct Demande {
    std::string fichier;
    Expert::Limites limites;
    std::size_t partie = 0; // 0: every game of the file
};

std::variant<Demande, std::string> LireDemande(const std::vector<std::string>& arguments) {
    const auto lue =
        Commun::LigneCommande::Lire(arguments,
                                    {.options = {"--temps", "--profondeur", "--partie"},
                                     .motsMin = 1,
                                     .motsMax = 1,
                                     .usage = Usage});
    if (const auto* refus = std::get_if<std::string>(&lue)) return *refus;
    const auto& ligne = std::get<Commun::LigneCommande>(lue);
    Demande demande;
    demande.fichier = ligne.Mots()[0];
    const auto partie = ligne.Nombre("--partie", 0, 1, PartiesMax, "Le numéro de la partie");
    if (const auto* message = std::get_if<std::string>(&partie)) return *message;
    demande.partie = static_cast<std::size_t>(std::get<int>(partie));
    const auto limites = LireLimites(ligne, TempsParDefautMs, TempsMaxMs, Usage);
    if (const auto* message = std::get_if<std::string>(&limites)) return *message;
    demande.limites = std::get<Expert::Limites>(limites);
    return demande;
}

nlohmann::json CoupsJson(const std::vector<Etude::CoupRevu>& revus) {
    nlohmann::json coups = nlohmann::json::array();
    for (const Etude::CoupRevu& revu : revus)
        coups.push_back({{"coup", revu.texte},
                         {"score", revu.score},
                         {"meilleur", revu.meilleur},
                         {"marque", Etude::TexteMarque(revu.marque)}});
    return coups;
}

// A game reviewed up to its first move refused, if any; a game refused for a tag has no move.
nlohmann::json PartieJson(std::size_t numero, const Dames::PartiePdn& lue,
                          const Expert::Limites& limites, Etude::Revue& revue) {
    nlohmann::json partie = {{"partie", numero}};
    const auto rejouee = Dames::Rejouer(lue);
    if (const auto* erreur = std::get_if<std::string>(&rejouee)) {
        partie.update(
            {{"regles", nullptr}, {"coups", nlohmann::json::array()}, {"refus", *erreur}});
        return partie;
    }
    const auto& jouee = std::get<Dames::PartieRejouee>(rejouee);
    const bool officielles = Etude::ReglesDeLaPartie(jouee.partie) == Dames::Regles::Officielles;
    partie.update({{"regles", officielles ? "officielles" : "classiques"},
                   {"coups", CoupsJson(*revue.Revoir(jouee.partie, limites))},
                   {"refus", jouee.refus ? nlohmann::json(jouee.refus->message) : nullptr}});
    return partie;
}

} // namespace

// quadrelle analyse partie FICHIER.pdn [--temps MS | --profondeur N] [--partie N]: each game
// of the file (or the N-th) reviewed, each move with the best score of its position for the
// side that played it, the engine's move there and the move's mark.
int AnalyserPartie(const std::vector<std::string>& arguments) {
    const auto lue = LireDemande(arguments);
    if (const auto* message = std::get_if<std::string>(&lue)) return Refuser(*message);
    const Demande& demande = std::get<Demande>(lue);
    const auto lues = LireFichierPdn(demande.fichier);
    if (const auto* erreur = std::get_if<std::string>(&lues))
        return Refuser("Impossible de lire « " + demande.fichier + " » : " + *erreur);
    const auto& parties = std::get<std::vector<Dames::PartiePdn>>(lues);
    if (demande.partie > parties.size())
        return Refuser("« " + demande.fichier + " » ne contient que " +
                       std::to_string(parties.size()) + " partie(s), pas de partie " +
                       std::to_string(demande.partie) + ".");
    // One engine for the file: each game reviewed as if alone, without making a table anew.
    Etude::Revue revue;
    nlohmann::json resultat = nlohmann::json::array();
    for (std::size_t k = 1; k <= parties.size(); ++k)
        if (demande.partie == 0 || demande.partie == k)
            resultat.push_back(PartieJson(k, parties[k - 1], demande.limites, revue));
    return Imprimer(resultat);
}
