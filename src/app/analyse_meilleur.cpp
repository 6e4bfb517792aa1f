#include "analysis/commun.h"
#include "app/limites_analyse.h"
#include "app/regles_analyse.h"
#include "expert/moteur.h"
#include "game/board/passerelle.h"
#include "rules/fen.h"
#include "rules/generation.h"
#include "rules/notation.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* Usage = "Usage : quadrelle analyse meilleur FEN|PARTIE.dam "
                              "[--temps MS | --profondeur N] [--regles officielles|classiques]";
constexpr int TempsParDefautMs = 1000;
constexpr int TempsMaxMs = 3600 * 1000;

struct Demande {
    std::string position;
    Expert::Limites limites;
    const Dames::NomRegles* regles = &Dames::LesRegles[0];
};

std::variant<Demande, std::string> LireDemande(const std::vector<std::string>& arguments) {
    const auto lue =
        Commun::LigneCommande::Lire(arguments,
                                    {.options = {"--temps", "--profondeur", "--regles"},
                                     .motsMin = 1,
                                     .motsMax = 1,
                                     .usage = Usage});
    if (const auto* refus = std::get_if<std::string>(&lue)) return *refus;
    const auto& ligne = std::get<Commun::LigneCommande>(lue);
    Demande demande;
    demande.position = ligne.Mots()[0];
    if (const auto nom = ligne.Valeur("--regles")) {
        const auto lues = LireRegles(*nom);
        if (const auto* message = std::get_if<std::string>(&lues)) return *message;
        demande.regles = std::get<const Dames::NomRegles*>(lues);
    }
    const auto limites = LireLimites(ligne, TempsParDefautMs, TempsMaxMs, Usage);
    if (const auto* message = std::get_if<std::string>(&limites)) return *message;
    demande.limites = std::get<Expert::Limites>(limites);
    return demande;
}

// A saved game's name ends in ".dam", in capitals or not, as the game's own dialogs accept.
bool EstPartie(const std::string& texte) {
    const std::string_view extension = ".dam";
    return texte.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), texte.end() - 4, [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// A saved game is taken at the player's turn; anything else is read as FEN.
std::variant<Dames::Position, std::string> LirePosition(const std::string& texte) {
    if (!EstPartie(texte)) return Dames::LireFen(texte);
    const auto partie = LirePourAnalyse(texte);
    if (!partie) return std::string();
    const auto position = Dames::PositionDuPlateau(
        partie->Plateau, partie->CouleurInverse, Dames::CampDuJoueur(partie->CouleurInverse));
    if (!position) return "La partie « " + texte + " » a plus de vingt pièces d'un camp.";
    return *position;
}

// The moves of a line as players write them, each among the legal moves where it is played.
nlohmann::json NoterVariante(Dames::Position position, Dames::Regles regles,
                             const std::vector<Dames::Coup>& variante) {
    nlohmann::json notes = nlohmann::json::array();
    Dames::ListeCoups legaux;
    for (const Dames::Coup& coup : variante) {
        Dames::GenererCoups(position, regles, legaux);
        notes.push_back(Dames::NoterCoup(coup, legaux));
        position.Jouer(coup);
    }
    return notes;
}

nlohmann::json Prises(const Dames::Coup& coup) {
    nlohmann::json cases = nlohmann::json::array();
    Dames::PourChaque(coup.prises, [&](int bit) { cases.push_back(Dames::CaseDuBit(bit)); });
    return cases;
}

} // namespace

// quadrelle analyse meilleur FEN|PARTIE.dam [--temps MS | --profondeur N] [--regles ...]: the
// expert's move on a position, with its score, depth, line and speed. Nothing is drawn.
int AnalyserMeilleur(const std::vector<std::string>& arguments) {
    const auto lue = LireDemande(arguments);
    if (const auto* message = std::get_if<std::string>(&lue)) return Refuser(*message);
    const Demande& demande = std::get<Demande>(lue);
    const auto position = LirePosition(demande.position);
    if (const auto* message = std::get_if<std::string>(&position))
        return message->empty() ? 1 : Refuser(*message);
    const Dames::Position& depart = std::get<Dames::Position>(position);
    const Dames::Regles regles = demande.regles->regles;

    Expert::Moteur moteur;
    const Expert::Resultat resultat = moteur.Chercher(depart, regles, {}, demande.limites);
    const Expert::Rapport& rapport = resultat.dernier;
    nlohmann::json sortie = {{"fen", Dames::EcrireFen(depart)}, {"regles", demande.regles->nom}};
    if (!resultat.trouve) {
        sortie.update({{"coup", nullptr},
                       {"prises", nlohmann::json::array()},
                       {"score", nullptr},
                       {"profondeur", 0},
                       {"variante", nlohmann::json::array()}});
    } else {
        Dames::ListeCoups legaux;
        Dames::GenererCoups(depart, regles, legaux);
        sortie.update({{"coup", Dames::NoterCoup(resultat.coup, legaux)},
                       {"prises", Prises(resultat.coup)},
                       {"score", rapport.score},
                       {"profondeur", rapport.profondeur},
                       {"variante", NoterVariante(depart, regles, rapport.variante)}});
    }
    sortie.update({{"source", resultat.duLivre ? "livre" : "recherche"},
                   {"noeuds", rapport.noeuds},
                   {"noeuds_par_seconde", NoeudsParSeconde(rapport.noeuds, rapport.duree)},
                   {"duree_ms", rapport.duree.count()}});
    return Imprimer(sortie);
}
