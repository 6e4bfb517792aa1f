#include "analysis/commun.h"
#include "common/ligne_commande.h"
#include "game/pdn/fichiers.h"
#include "study/revue.h"
#include "study/score.h"

namespace {

constexpr const char* Usage = "Usage : quadrelle analyse partie FICHIER.pdn "
                              "[--noeuds N | --temps MS | --profondeur N] [--partie N] "
                              "[--pdn SORTIE.pdn]";
constexpr int TempsMaxMs = 600 * 1000;
constexpr int NoeudsMax = 1'000'000'000;
constexpr int PartiesMax = 1000000;

struct Demande {
    std::string fichier;
    Expert::Limites limites = Etude::LimitesDeRevue();
    std::size_t partie = 0; // 0: every game of the file
    std::string sortie;     // the PDN file of the games reviewed; empty: none
};

// The one limit of the search, into the request, a million nodes a position when none is
// given; the French reason when it cannot be taken.
std::optional<std::string> LireLimite(const Commun::LigneCommande& ligne, Demande& demande) {
    const int donnees = ligne.A("--temps") + ligne.A("--noeuds") + ligne.A("--profondeur");
    if (donnees > 1) return std::string(Usage);
    if (donnees == 0) return std::nullopt;
    const auto temps = ligne.Nombre("--temps", 0, 1, TempsMaxMs, "Le temps");
    const auto noeuds = ligne.Nombre("--noeuds", 0, 1, NoeudsMax, "Le nombre de nœuds");
    const auto profondeur =
        ligne.Nombre("--profondeur", 0, 1, Expert::ProfondeurMax, "La profondeur");
    for (const auto* lu : {&temps, &noeuds, &profondeur})
        if (const auto* message = std::get_if<std::string>(lu)) return *message;
    demande.limites = {};
    if (ligne.A("--temps")) demande.limites.temps = std::chrono::milliseconds(std::get<int>(temps));
    else if (ligne.A("--noeuds"))
        demande.limites.noeuds = static_cast<std::uint64_t>(std::get<int>(noeuds));
    else demande.limites.profondeur = std::get<int>(profondeur);
    return std::nullopt;
}

std::variant<Demande, std::string> LireDemande(const std::vector<std::string>& arguments) {
    const auto lue = Commun::LigneCommande::Lire(
        arguments,
        {.options = {"--temps", "--profondeur", "--noeuds", "--partie", "--pdn"},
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
    if (const auto message = LireLimite(ligne, demande)) return *message;
    demande.sortie = ligne.Valeur("--pdn").value_or("");
    if (ligne.A("--pdn") && demande.sortie.empty()) return std::string(Usage);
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

// Each side's marks, and its accuracy rounded to a tenth.
nlohmann::json BilanJson(const std::vector<Etude::CoupRevu>& revus) {
    nlohmann::json bilan;
    for (const Dames::Camp camp : {Dames::Camp::Blanc, Dames::Camp::Noir}) {
        const Etude::BilanCamp de = Etude::BilanDe(revus, camp);
        bilan[camp == Dames::Camp::Blanc ? "blancs" : "noirs"] = {
            {"?!", de.imprecisions},
            {"?", de.erreurs},
            {"??", de.gaffes},
            {"precision",
             de.precision ? nlohmann::json(std::round(*de.precision * 10) / 10) : nullptr}};
    }
    return bilan;
}

// A game reviewed up to its first move refused, if any; a game refused for a tag has no move.
// The game read takes the review's marks and scores.
nlohmann::json PartieJson(std::size_t numero, Dames::PartiePdn& lue, const Expert::Limites& limites,
                          Etude::Revue& revue) {
    nlohmann::json partie = {{"partie", numero}};
    const auto rejouee = Dames::Rejouer(lue);
    if (const auto* erreur = std::get_if<std::string>(&rejouee)) {
        partie.update(
            {{"regles", nullptr}, {"coups", nlohmann::json::array()}, {"refus", *erreur}});
        return partie;
    }
    const auto& jouee = std::get<Dames::PartieRejouee>(rejouee);
    const bool officielles = Etude::ReglesDeLaPartie(jouee.partie) == Dames::Regles::Officielles;
    const std::vector<Etude::CoupRevu> revus = *revue.Revoir(jouee.partie, limites);
    Etude::AnnoterPartie(lue, revus);
    partie.update({{"regles", officielles ? "officielles" : "classiques"},
                   {"coups", CoupsJson(revus)},
                   {"bilan", BilanJson(revus)},
                   {"refus", jouee.refus ? nlohmann::json(jouee.refus->message) : nullptr}});
    return partie;
}

} // namespace

// quadrelle analyse partie FICHIER.pdn [--noeuds N | --temps MS | --profondeur N] [--partie N]
// [--pdn SORTIE.pdn]: each game of the file (or the N-th) reviewed, each move with the best
// score of its position for the side that played it, the engine's move there and the move's
// mark, each side's marks and accuracy; the games reviewed written to SORTIE, annotated.
int AnalyserPartie(const std::vector<std::string>& arguments) {
    const auto lue = LireDemande(arguments);
    if (const auto* message = std::get_if<std::string>(&lue)) return Refuser(*message);
    const Demande& demande = std::get<Demande>(lue);
    auto lues = LireFichierPdn(demande.fichier);
    if (const auto* erreur = std::get_if<std::string>(&lues))
        return Refuser("Impossible de lire « " + demande.fichier + " » : " + *erreur);
    auto& parties = std::get<std::vector<Dames::PartiePdn>>(lues);
    if (demande.partie > parties.size())
        return Refuser("« " + demande.fichier + " » ne contient que " +
                       std::to_string(parties.size()) + " partie(s), pas de partie " +
                       std::to_string(demande.partie) + ".");
    // One engine for the file: each game reviewed as if alone, without making a table anew.
    Etude::Revue revue;
    nlohmann::json resultat = nlohmann::json::array();
    std::vector<Dames::PartiePdn> revues;
    for (std::size_t k = 1; k <= parties.size(); ++k)
        if (demande.partie == 0 || demande.partie == k) {
            resultat.push_back(PartieJson(k, parties[k - 1], demande.limites, revue));
            revues.push_back(std::move(parties[k - 1]));
        }
    if (!demande.sortie.empty())
        if (const auto erreur = EcrireTextePdn(demande.sortie, Dames::EcrirePdn(revues)))
            return Refuser("Impossible d'écrire « " + demande.sortie + " » : " + *erreur);
    return Imprimer(resultat);
}
