#include "analysis/commun.h"
#include "common/ligne_commande.h"
#include "explorer/construction.h"
#include "rules/fen.h"
#include "rules/notation.h"

namespace {

constexpr const char* Usage = "Usage : quadrelle analyse explorer PARTIES.pdn [FEN]";

nlohmann::ordered_json CoupJson(const Explorateur::CoupJoue& joue,
                                const Dames::Position& position) {
    nlohmann::ordered_json coup;
    // Among the legal moves of either rules, so that a capture is written in full where the
    // other rules join the same squares another way.
    coup["coup"] = Dames::NoterCoupDeLaPartie(joue.coup, position);
    coup["parties"] = joue.compte.parties;
    coup["gains"] = joue.compte.gains;
    coup["nulles"] = joue.compte.nulles;
    coup["pertes"] = joue.compte.pertes;
    return coup;
}

} // namespace

// quadrelle analyse explorer PARTIES.pdn [FEN]: the moves the games of the file played from
// the position (the opening position if none), the most played first, with their results for
// the side to move.
int AnalyserExplorateur(const std::vector<std::string>& arguments) {
    const auto ligne =
        Commun::LigneCommande::Lire(arguments, {.motsMin = 1, .motsMax = 2, .usage = Usage});
    if (const auto* refus = std::get_if<std::string>(&ligne)) return Refuser(*refus);
    const std::vector<std::string>& mots = std::get<Commun::LigneCommande>(ligne).Mots();
    Dames::Position position = Dames::PositionDeDepart();
    if (mots.size() == 2) {
        const auto lue = Dames::LireFen(mots[1]);
        if (const auto* erreur = std::get_if<std::string>(&lue)) return Refuser(*erreur);
        position = std::get<Dames::Position>(lue);
    }
    Explorateur::Index index;
    if (const auto erreur = Explorateur::AjouterFichier(index, mots[0], {}))
        return Refuser(*erreur);
    nlohmann::ordered_json sortie;
    sortie["fen"] = Dames::EcrireFen(position);
    sortie["parties"] = index.Parties(position);
    sortie["coups"] = nlohmann::ordered_json::array();
    for (const auto& joue : index.Coups(position))
        sortie["coups"].push_back(CoupJson(joue, position));
    return ImprimerLigne(sortie.dump());
}
