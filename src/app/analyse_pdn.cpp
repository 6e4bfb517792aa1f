#include "app/analyse_commun.h"
#include "draughts/fen.h"
#include "savegame/fichier_pdn.h"

namespace {

constexpr const char* Usage = "Usage : quadrelle analyse pdn FICHIER.pdn [--exporter SORTIE.pdn]";

nlohmann::json RefusJson(const Dames::CoupRefuse& refus) {
    return {{"numero", refus.numero}, {"texte", refus.texte}, {"raison", refus.message}};
}

// What a game comes to: its plies, its final position and its result, or where it stopped.
nlohmann::json PartieJson(const Dames::PartiePdn& lue,
                          const std::variant<Dames::PartieRejouee, std::string>& rejouee) {
    if (const auto* erreur = std::get_if<std::string>(&rejouee))
        return {{"demi_coups", 0},
                {"fen", nullptr},
                {"resultat", lue.Valeur("Result").value_or(lue.fin)},
                {"refus", {{"numero", nullptr}, {"texte", nullptr}, {"raison", *erreur}}}};
    const auto& partie = std::get<Dames::PartieRejouee>(rejouee);
    return {{"demi_coups", partie.partie.coups.size()},
            {"fen", Dames::EcrireFen(partie.partie.Finale())},
            {"resultat", partie.partie.resultat},
            {"refus", partie.refus ? RefusJson(*partie.refus) : nlohmann::json(nullptr)}};
}

} // namespace

// quadrelle analyse pdn FICHIER.pdn [--exporter SORTIE.pdn]: every game of the file replayed,
// and, asked for, written back as the game writes PDN: each up to its first move refused.
int AnalyserPdn(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1 && !(arguments.size() == 3 && arguments[1] == "--exporter"))
        return Refuser(Usage);
    const auto lues = LireFichierPdn(arguments[0]);
    if (const auto* erreur = std::get_if<std::string>(&lues))
        return Refuser("Impossible de lire « " + arguments[0] + " » : " + *erreur);

    nlohmann::json resultat = nlohmann::json::array();
    std::vector<Dames::Partie> exportees;
    for (const Dames::PartiePdn& lue : std::get<std::vector<Dames::PartiePdn>>(lues)) {
        const auto rejouee = Dames::Rejouer(lue);
        resultat.push_back(PartieJson(lue, rejouee));
        if (const auto* partie = std::get_if<Dames::PartieRejouee>(&rejouee))
            exportees.push_back(partie->partie);
    }
    if (arguments.size() == 3)
        if (const auto erreur = EcrireFichierPdn(arguments[2], exportees))
            return Refuser("Impossible d'écrire « " + arguments[2] + " » : " + *erreur);
    return Imprimer(resultat);
}
