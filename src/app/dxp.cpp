#include "analysis/commun.h"
#include "app/protocoles.h"
#include "expert/force.h"
#include "game/pdn/export.h"
#include "game/pdn/fichiers.h"
#include "game/savegame/lecture_fichier.h"
#include "protocols/dxp_messages.h"
#include "protocols/dxp_service.h"
#include "rules/fen.h"

#include <iostream>
#include <map>
#include <mutex>

namespace {

constexpr const char* Usage =
    "Usage : quadrelle dxp --ecoute [ADRESSE:]PORT [--delai SECONDES] [--force N]\n"
    "        quadrelle dxp --connecte HOTE:PORT --parties N --temps MINUTES --coups COUPS\n"
    "                      [--positions FICHIER] [--pdn SORTIE.pdn] [--delai SECONDES]\n"
    "                      [--force N]\n"
    "        (l'un et l'autre : [--livre oui|non] [--finales oui|non] [--fils N])\n"
    "Le moteur expert joue au protocole DamExchange : --ecoute attend les demandes de partie "
    "(sur 127.0.0.1, port 27531, par défaut ; le port 0 en prend un libre) d'un initiateur à "
    "la fois, --connecte demande N parties à un autre programme, chaque position du fichier "
    "(une FEN par ligne) jouée deux fois, une de chaque couleur, chaque camp ayant MINUTES "
    "(2.5 ou .25 en fractions) pour COUPS coups. --delai borne l'attente de chaque message de "
    "l'autre programme, la demande de partie comprise (dix secondes par défaut), --force "
    "choisit l'échelon de l'expert, de 1 (débutant) à 11 (le moteur entier, par défaut), --fils "
    "le nombre de fils de sa recherche (1 par défaut).";
constexpr const char* AdresseParDefaut = "127.0.0.1";
constexpr int PortMax = 65535;
constexpr int DelaiMaxSecondes = 86400;
constexpr std::uintmax_t TailleMaxPositions = 1 << 20;

using Options = Commun::LigneCommande;

// The follower tells of a game and of a connection refused from two threads: a line at a time.
void Journaliser(const std::string& ligne) {
    static std::mutex verrou;
    const std::lock_guard garde(verrou);
    std::cerr << "DXP : " << ligne << std::endl;
}

struct Lieu {
    std::string hote;
    int port = Protocoles::PortDxp;
};

// "HOTE:PORT", "PORT" alone, or the host alone when a port is not required.
std::variant<Lieu, std::string> LireLieu(const std::string& texte,
                                         const std::string& hoteParDefaut) {
    const auto deuxPoints = texte.rfind(':');
    Lieu lieu{deuxPoints == std::string::npos ? hoteParDefaut : texte.substr(0, deuxPoints)};
    const auto port =
        Commun::LireEntier(deuxPoints == std::string::npos ? texte : texte.substr(deuxPoints + 1),
                           0,
                           PortMax,
                           "Le port");
    if (const auto* erreur = std::get_if<std::string>(&port)) return *erreur;
    lieu.port = std::get<int>(port);
    if (lieu.hote.empty()) return std::string("Il manque l'hôte avant « : ».");
    return lieu;
}

std::variant<std::optional<Protocoles::Millisecondes>, std::string>
LireDelai(const Options& options) {
    if (!options.A("--delai")) return std::optional<Protocoles::Millisecondes>();
    const auto secondes =
        Commun::LireEntier(*options.Valeur("--delai"), 1, DelaiMaxSecondes, "Le délai");
    if (const auto* erreur = std::get_if<std::string>(&secondes)) return *erreur;
    return std::optional(Protocoles::Millisecondes(1000LL * std::get<int>(secondes)));
}

// Minutes as the request can write them: whole, in tenths under ten, in hundredths under one.
std::variant<int, std::string> LireTemps(const std::string& texte) {
    const auto centiemes = Protocoles::LireMinutes(texte);
    if (centiemes && *centiemes > 0 &&
        Protocoles::LireMinutes(Protocoles::ChampMinutes(*centiemes)) == centiemes)
        return *centiemes;
    return "Le temps doit être un nombre de minutes de 1 à 999, ou de dixièmes sous dix "
           "minutes (2.5), ou de centièmes sous une minute (.25 ou 0.25), pas « " +
           texte + " ».";
}

// The step of the ladder the engine plays, the whole engine unless told; its noise starts
// the same each run, so that a match replays.
std::variant<int, std::string> LireForceDxp(const Options& options) {
    if (!options.A("--force")) return Expert::ForceComplete;
    const auto force = Expert::LireForce(*options.Valeur("--force"));
    if (!force) return Expert::RefusForce(*options.Valeur("--force"));
    return *force;
}

// One FEN a line; blank lines and those beginning with # are passed over.
std::variant<std::vector<Dames::Position>, std::string> LirePositions(const std::string& chemin) {
    const FichierLu fichier = LireFichier(chemin, TailleMaxPositions);
    if (fichier.tropGrand)
        return "Le fichier « " + chemin + " » est trop grand pour des positions.";
    if (!fichier.erreur.empty()) return "Impossible de lire « " + chemin + " » : " + fichier.erreur;
    std::vector<Dames::Position> positions;
    std::size_t debut = 0;
    for (int numero = 1; debut < fichier.contenu.size(); ++numero) {
        const auto fin = std::min(fichier.contenu.find('\n', debut), fichier.contenu.size());
        const std::string ligne = fichier.contenu.substr(debut, fin - debut);
        debut = fin + 1;
        if (ligne.find_first_not_of(" \t\r") == std::string::npos || ligne.starts_with('#'))
            continue;
        const auto position = Dames::LireFen(ligne);
        if (const auto* erreur = std::get_if<std::string>(&position))
            return "« " + chemin + " », ligne " + std::to_string(numero) + " : " + *erreur;
        positions.push_back(std::get<Dames::Position>(position));
    }
    if (positions.empty()) return "Le fichier « " + chemin + " » ne donne aucune position.";
    return positions;
}

// The threads of the engine's search, one unless told.
std::variant<int, std::string> LireFilsDxp(const Options& options) {
    return options.Nombre("--fils", 1, 1, Expert::FilsMax, "Le nombre de fils");
}

// --livre non, --finales non: the expert without its opening book, without its endgame tables.
std::string ReglerMoteur(Expert::Moteur& moteur, const Options& options) {
    for (const char* option : {"--livre", "--finales"}) {
        if (!options.A(option)) continue;
        const std::string valeur = *options.Valeur(option);
        if (valeur != "oui" && valeur != "non")
            return std::string("L'option ") + option + " vaut « oui » ou « non », pas « " + valeur +
                   " ».";
        if (valeur == "oui") continue;
        if (option == std::string_view("--livre")) moteur.UtiliserLivre(nullptr);
        else moteur.UtiliserFinales(nullptr);
    }
    return {};
}

int Ecouter(const Options& options) {
    const auto lieu = LireLieu(*options.Valeur("--ecoute"), AdresseParDefaut);
    if (const auto* erreur = std::get_if<std::string>(&lieu)) return Refuser(*erreur);
    const auto delai = LireDelai(options);
    if (const auto* erreur = std::get_if<std::string>(&delai)) return Refuser(*erreur);
    const auto force = LireForceDxp(options);
    if (const auto* erreur = std::get_if<std::string>(&force)) return Refuser(*erreur);
    const auto fils = LireFilsDxp(options);
    if (const auto* erreur = std::get_if<std::string>(&fils)) return Refuser(*erreur);
    auto ouverte = Protocoles::Ecoute::Ouvrir(std::get<Lieu>(lieu).hote, std::get<Lieu>(lieu).port);
    if (const auto* erreur = std::get_if<std::string>(&ouverte)) return Refuser(*erreur);
    auto& ecoute = std::get<Protocoles::Ecoute>(ouverte);
    // Whoever started it learns the port, which may have been chosen free.
    if (ImprimerLigne(
            nlohmann::json{{"adresse", std::get<Lieu>(lieu).hote}, {"port", ecoute.Port()}}
                .dump()) != 0)
        return 1;
    Expert::Moteur moteur;
    if (const std::string erreur = ReglerMoteur(moteur, options); !erreur.empty())
        return Refuser(erreur);
    moteur.ChoisirForce(std::get<int>(force), 0);
    moteur.ChoisirFils(std::get<int>(fils));
    Protocoles::Servir(ecoute, moteur, std::get<0>(delai), Journaliser);
    return 0;
}

std::vector<Dames::Partie> PartiesPdn(const Protocoles::Match& match, const std::string& site) {
    std::vector<Dames::Partie> parties;
    const std::string date = DateDuJour();
    for (std::size_t k = 0; k < match.parties.size(); ++k) {
        const auto& [jouee, nous] = match.parties[k];
        const bool blancs = nous == Dames::Camp::Blanc;
        Dames::Partie partie;
        partie.etiquettes = {{"Event", "Match DamExchange"},
                             {"Site", site},
                             {"Date", date},
                             {"Round", std::to_string(k + 1)},
                             {"White", blancs ? Protocoles::NomDxp : match.adversaire},
                             {"Black", blancs ? match.adversaire : Protocoles::NomDxp}};
        partie.depart = jouee.depart;
        partie.coups = jouee.coups;
        partie.resultat = Protocoles::ResultatPdn(jouee.issue);
        partie.regles = Dames::Regles::Officielles;
        parties.push_back(std::move(partie));
    }
    return parties;
}

// Each game's result and the score, two points a win and one a draw.
nlohmann::json MatchJson(const Protocoles::Match& match, double secondes) {
    nlohmann::json parties = nlohmann::json::array();
    std::map<std::string, int> bilan = {
        {"gains", 0}, {"nulles", 0}, {"pertes", 0}, {"inconnues", 0}};
    for (const auto& [partie, nous] : match.parties) {
        const Protocoles::Issue gain = nous == Dames::Camp::Blanc ? Protocoles::Issue::GainBlancs
                                                                  : Protocoles::Issue::GainNoirs;
        ++bilan[partie.issue == Protocoles::Issue::Inconnue ? "inconnues"
                : partie.issue == Protocoles::Issue::Nulle  ? "nulles"
                : partie.issue == gain                      ? "gains"
                                                            : "pertes"];
        parties.push_back({{"depart", Dames::EcrireFen(partie.depart)},
                           {"quadrelle", nous == Dames::Camp::Blanc ? "blancs" : "noirs"},
                           {"resultat", Protocoles::ResultatPdn(partie.issue)},
                           {"fin", partie.pourquoi},
                           {"demi_coups", partie.coups.size()}});
    }
    return {
        {"adversaire", match.adversaire},
        {"parties", parties},
        {"bilan", bilan},
        {"score",
         {{"quadrelle", 2 * bilan["gains"] + bilan["nulles"]},
          {"adversaire", 2 * bilan["pertes"] + bilan["nulles"]}}},
        {"interruption",
         match.interruption.empty() ? nlohmann::json(nullptr) : nlohmann::json(match.interruption)},
        {"duree_s", std::round(secondes * 10) / 10}};
}

int Connecter(const Options& options) {
    for (const char* requise : {"--parties", "--temps", "--coups"})
        if (!options.A(requise)) return Refuser(Usage);
    const auto lieu = LireLieu(*options.Valeur("--connecte"), "");
    if (const auto* erreur = std::get_if<std::string>(&lieu)) return Refuser(*erreur);
    const auto delai = LireDelai(options);
    if (const auto* erreur = std::get_if<std::string>(&delai)) return Refuser(*erreur);
    const auto force = LireForceDxp(options);
    if (const auto* erreur = std::get_if<std::string>(&force)) return Refuser(*erreur);
    const auto fils = LireFilsDxp(options);
    if (const auto* erreur = std::get_if<std::string>(&fils)) return Refuser(*erreur);
    Protocoles::ReglagesMatch reglages;
    reglages.delai = std::get<0>(delai);
    const std::pair<const char*, int*> nombres[] = {{"--parties", &reglages.parties},
                                                    {"--coups", &reglages.cadence.coups}};
    const char* noms[] = {"Le nombre de parties", "Le nombre de coups"};
    for (std::size_t k = 0; k < 2; ++k) {
        const auto lu = Commun::LireEntier(*options.Valeur(nombres[k].first), 1, 999, noms[k]);
        if (const auto* erreur = std::get_if<std::string>(&lu)) return Refuser(*erreur);
        *nombres[k].second = std::get<int>(lu);
    }
    const auto temps = LireTemps(*options.Valeur("--temps"));
    if (const auto* erreur = std::get_if<std::string>(&temps)) return Refuser(*erreur);
    reglages.cadence.centiemes = std::get<int>(temps);
    if (options.A("--positions")) {
        auto positions = LirePositions(*options.Valeur("--positions"));
        if (const auto* erreur = std::get_if<std::string>(&positions)) return Refuser(*erreur);
        reglages.departs = std::move(std::get<std::vector<Dames::Position>>(positions));
    }
    Expert::Moteur moteur;
    if (const std::string erreur = ReglerMoteur(moteur, options); !erreur.empty())
        return Refuser(erreur);
    moteur.ChoisirForce(std::get<int>(force), 0);
    moteur.ChoisirFils(std::get<int>(fils));
    const auto& [hote, port] = std::get<Lieu>(lieu);
    const auto debut = std::chrono::steady_clock::now();
    auto liaison = Protocoles::Connecter(hote, port, std::chrono::seconds(10));
    if (const auto* erreur = std::get_if<std::string>(&liaison)) return Refuser(*erreur);
    const Protocoles::Match match =
        Protocoles::Initier(std::get<Protocoles::Liaison>(liaison), moteur, reglages, Journaliser);
    const double secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    if (options.A("--pdn"))
        if (const auto erreur = EcrireFichierPdn(
                *options.Valeur("--pdn"), PartiesPdn(match, hote + ":" + std::to_string(port))))
            Journaliser("Impossible d'écrire « " + *options.Valeur("--pdn") + " » : " + *erreur);
    const int sortie = ImprimerLigne(MatchJson(match, secondes).dump());
    return sortie != 0 || !match.interruption.empty() ? 1 : 0;
}

} // namespace

// quadrelle dxp --ecoute ... | --connecte ...: a match between the expert and another program.
int CommandeDxp(const std::vector<std::string>& arguments) {
    // Each option, and whether the follower takes it too.
    const std::map<std::string, bool> permises = {{"--ecoute", true},
                                                  {"--delai", true},
                                                  {"--livre", true},
                                                  {"--finales", true},
                                                  {"--force", true},
                                                  {"--fils", true},
                                                  {"--connecte", false},
                                                  {"--parties", false},
                                                  {"--temps", false},
                                                  {"--coups", false},
                                                  {"--positions", false},
                                                  {"--pdn", false}};
    Commun::Grammaire grammaire{.usage = Usage};
    for (const auto& [option, suiveur] : permises) grammaire.options.push_back(option);
    const auto options = LireLigne(arguments, grammaire);
    if (!options) return 1;
    const bool suiveur = options->A("--ecoute");
    if (suiveur == options->A("--connecte")) return Refuser(Usage);
    for (const auto& [option, aussiSuiveur] : permises)
        if (suiveur && !aussiSuiveur && options->A(option)) return Refuser(Usage);
    return suiveur ? Ecouter(*options) : Connecter(*options);
}
