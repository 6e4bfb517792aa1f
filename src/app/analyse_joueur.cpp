/*
 * Replays a player's mouse moves on a saved game and reports the state they lead to as JSON. The
 * arguments become a list of origin and drop squares, which are played one pair after the other on
 * a game without a screen. By default the run stops when the turn passes to the computer; with
 * --suite the computer answers and the next pairs go on from there. A game that ends closes the
 * window, which also stops the run.
 */
#include "analysis/commun.h"
#include "game/input/souris.h"

namespace {

constexpr const char* Usage =
    "Usage : quadrelle analyse joueur FICHIER.dam O D [O D ...] [--suite]";

struct Demande {
    std::string fichier;
    std::vector<std::pair<int, int>> paires;
    bool suite = false;
};

// Reads the arguments; on failure returns the French message to show.
std::variant<Demande, std::string> LireDemande(const std::vector<std::string>& arguments) {
    // The limit on words is the number of arguments itself, so a list of pairs can be as long as
    // wanted; its shape is checked below.
    const auto lue = Commun::LigneCommande::Lire(
        arguments, {.drapeaux = {"--suite"}, .motsMax = arguments.size(), .usage = Usage});
    if (const auto* refus = std::get_if<std::string>(&lue)) return *refus;
    const auto& ligne = std::get<Commun::LigneCommande>(lue);
    const auto& mots = ligne.Mots();
    Demande demande;
    demande.suite = ligne.A("--suite");
    std::vector<int> carres;
    for (std::size_t k = 1; k < mots.size(); ++k) {
        const auto carre = Commun::LireEntier(mots[k], 0, NbCases - 1, "La case");
        if (const auto* message = std::get_if<std::string>(&carre)) return *message;
        carres.push_back(std::get<int>(carre));
    }
    // Squares must come in pairs: "a.dam 12 23 30" has three and gets the usage line.
    if (mots.empty() || carres.empty() || carres.size() % 2 != 0) return Usage;
    demande.fichier = mots[0];
    for (std::size_t k = 0; k < carres.size(); k += 2)
        demande.paires.emplace_back(carres[k], carres[k + 1]);
    return demande;
}

// The watchdog's ticks after a computer's turn that did not hand the turn back, as the
// timer would bring them.
void LaisserVeiller(TFeuilleDamier& jeu) {
    // Six ticks at most, so that a turn never handed back cannot hang the command.
    for (int tic = 0; tic < 6 && !jeu.TourJoueur && !jeu.Fermee; ++tic) jeu.Minuterie1Timer();
}

} // namespace

// quadrelle analyse joueur FICHIER.dam O D [O D ...] [--suite]: the player's moves made with
// the mouse on a saved position, each pair an origin and a drop square.
int AnalyserJoueur(const std::vector<std::string>& arguments) {
    const auto lue = LireDemande(arguments);
    if (const auto* message = std::get_if<std::string>(&lue)) return Refuser(*message);
    const Demande& demande = std::get<Demande>(lue);
    const auto partie = LirePourAnalyse(demande.fichier);
    if (!partie) return 1;

    PlateformeAnalyse plateforme;
    TFeuilleDamier jeu(plateforme);
    // The game needs the platform to be built, and the platform needs the game to close it, so
    // this link is made afterwards and before anything is played.
    plateforme.jeu = &jeu;
    jeu.PoserPartie(*partie, demande.fichier);
    jeu.ArretAvantOrdinateur = !demande.suite;
    jeu.DebutTourJoueur();

    std::vector<int> refus;
    bool tourOrdinateur = false;
    for (std::size_t k = 0; k < demande.paires.size() && !jeu.Fermee; ++k) {
        const auto [origine, arrivee] = demande.paires[k];
        // A refused pair is noted by its index from 0 and does not stop the run: the next pair is
        // tried on the board as it stands.
        if (GlisserPiece(jeu, origine, arrivee) != Glisse::Jouee)
            refus.push_back(static_cast<int>(k));
        tourOrdinateur = jeu.MainPassee;
        // While the turn has not passed, the next pair is still the player's, as when a capture is
        // made in several drags.
        if (!tourOrdinateur) continue;
        if (!demande.suite) break;
        LaisserVeiller(jeu);
    }

    nlohmann::json resultat = {{"plateau", PlateauJson(jeu.Plateau)},
                               {"nb_prises", jeu.NbPrises},
                               {"rafle_pion", jeu.RaflePion},
                               {"rafle_dame", jeu.RafleDame},
                               {"tas_joueur", jeu.TasJoueur},
                               {"tas_ordi", jeu.TasOrdi},
                               {"tour_ordinateur", tourOrdinateur},
                               {"refus", refus},
                               {"fin", FinJson(plateforme)}};
    resultat.update(TracesJson(jeu, plateforme));
    return Imprimer(resultat);
}
