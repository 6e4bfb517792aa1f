#include "analysis/commun.h"
#include "game/pdn/fichiers.h"
#include "rules/fen.h"
#include "rules/notation.h"

namespace {

constexpr const char* Usage = "Usage : quadrelle analyse pdn FICHIER.pdn [--exporter SORTIE.pdn]";
constexpr const char* TropDeCalculAEcrire =
    "ses prises demandent trop de calcul pour être écrites comme elles se relisent.";

nlohmann::json RefusJson(const Dames::CoupRefuse& refus) {
    return {{"numero", refus.numero}, {"texte", refus.texte}, {"raison", refus.message}};
}

// What a game comes to: its plies, its final position and its result, or where it stopped; a
// game refused for a tag has no position, and only the result its tag gives.
nlohmann::json PartieJson(const Dames::PartiePdn& lue,
                          const std::variant<Dames::PartieRejouee, std::string>& rejouee) {
    if (const auto* erreur = std::get_if<std::string>(&rejouee)) {
        const auto etiquette = lue.Valeur("Result");
        return {{"demi_coups", 0},
                {"fen", nullptr},
                {"resultat", etiquette ? nlohmann::json(*etiquette) : nlohmann::json(nullptr)},
                {"refus", {{"numero", nullptr}, {"texte", nullptr}, {"raison", *erreur}}}};
    }
    const auto& partie = std::get<Dames::PartieRejouee>(rejouee);
    return {{"demi_coups", partie.partie.coups.size()},
            {"fen", Dames::EcrireFen(partie.partie.Finale())},
            {"resultat", partie.partie.resultat},
            {"refus", partie.refus ? RefusJson(*partie.refus) : nlohmann::json(nullptr)}};
}

} // namespace

// quadrelle analyse pdn FICHIER.pdn [--exporter SORTIE.pdn]: every game of the file replayed,
// and, asked for, written back as the game writes PDN: each up to its first move refused. The
// games share one effort, so that a file whose captures would take minutes to check is
// refused in a few seconds; the games are printed as they come, not held as a tree.
int AnalyserPdn(const std::vector<std::string>& arguments) {
    const auto ligne = LireLigne(
        arguments, {.options = {"--exporter"}, .motsMin = 1, .motsMax = 1, .usage = Usage});
    if (!ligne) return 1;
    const std::string& fichier = ligne->Mots()[0];
    const auto lues = LireFichierPdn(fichier);
    const std::string impossible = "Impossible de lire « " + fichier + " » : ";
    if (const auto* erreur = std::get_if<std::string>(&lues)) return Refuser(impossible + *erreur);

    Dames::Effort effort(Dames::EffortDeLecture);
    std::string resultat = "[";
    std::vector<Dames::Partie> exportees;
    const auto& parties = std::get<std::vector<Dames::PartiePdn>>(lues);
    for (std::size_t k = 0; k < parties.size(); ++k) {
        const auto rejouee = Dames::Rejouer(parties[k], effort);
        const auto* partie = std::get_if<Dames::PartieRejouee>(&rejouee);
        if (partie && partie->refus && effort.Epuise())
            return Refuser(impossible + "Partie " + std::to_string(k + 1) + " : " +
                           partie->refus->message);
        resultat += (k == 0 ? "" : ",") + PartieJson(parties[k], rejouee).dump();
        if (partie) exportees.push_back(partie->partie);
    }
    if (const auto sortie = ligne->Valeur("--exporter")) {
        // Writing a capture checks others from the same square: as much again as reading.
        Dames::Effort ecriture(Dames::EffortDeLecture);
        const auto texte = Dames::EcrirePdn(exportees, ecriture);
        if (!texte) return Refuser(impossible + TropDeCalculAEcrire);
        if (const auto erreur = EcrireTextePdn(*sortie, *texte))
            return Refuser("Impossible d'écrire « " + *sortie + " » : " + *erreur);
    }
    return ImprimerLigne(resultat + "]");
}
