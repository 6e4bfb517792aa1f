#include "common/ligne_commande.h"
#include "learning/ouvertures.h"
#include "learning/principal.h"
#include "match/elo.h"
#include "match/finales.h"
#include "match/joueurs.h"
#include "rules/fen.h"
#include "rules/generation.h"

#include <algorithm>
#include <atomic>
#include <iomanip>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

// Two settings of the engines play each other from a list of openings, each opening with
// both colours, and the result is given as wins, draws, losses and an Elo difference.
//   quadrelle_match A B [--ouvertures FICHIER] [--nombre N] [--regles classiques|officielles]
//                       [--plafond PLIES] [--fils N]
//   quadrelle_match --generer N [--graine G]     (openings, one FEN a line)
//   quadrelle_match --finales N [--graine G]     (ending starts, one FEN a line)
// A and B: niveau=1..3, expert:temps=MS, expert:profondeur=N, expert:noeuds=N,
// expert:pendule=MS[/COUPS][+INC] (a clock for the whole game or for COUPS moves, INC added
// after each move, its time shared by the engine's time manager) (each after force=N:, a step
// of the ladder, or not, and followed or not by :main, the hand-written evaluation, or
// :poids=FICHIER, a weights file, then by :sans-finales, :sans-livre: without the endgame
// tables, the opening book, :fils=N: on N threads; expert:force=N alone for a step with a node
// budget of its own), or another
// program that speaks Hub, hub:temps=MS:PROGRAMME, hub:profondeur=N:PROGRAMME or
// hub:noeuds=N:PROGRAMME (an earlier build, to measure a change of the engine against it;
// official rules). --fils plays that many games at once.

namespace {

constexpr const char* Usage =
    "Usage : quadrelle_match A B [--ouvertures FICHIER] [--nombre N] "
    "[--regles classiques|officielles] [--plafond PLIES] [--fils N]\n"
    "        quadrelle_match --generer N [--graine G]\n"
    "        quadrelle_match --finales N [--graine G]\n"
    "A, B : niveau=1..3, expert:temps=MS, expert:profondeur=N, expert:noeuds=N,\n"
    "       expert:pendule=MS[/COUPS][+INC]\n"
    "       (précédés ou non de force=N:, un échelon de l'expert, suivis ou non de :main\n"
    "       ou :poids=FICHIER, de :sans-finales, :sans-livre, :fils=N), expert:force=N seul pour "
    "un\n"
    "       échelon qui a sa propre borne,\n"
    "       hub:temps=MS:PROGRAMME, hub:profondeur=N:PROGRAMME,\n"
    "       hub:noeuds=N:PROGRAMME";

// A game that reaches the cap is drawn: the game's own rules know no draw, and the match
// must end.
constexpr int PlafondParDefaut = 300;
constexpr const char* OuverturesParDefaut = "resources/ouvertures/ouvertures.txt";

enum class Issue { GainBlanc, GainNoir, Nulle };
struct Partie {
    Issue issue;
    std::string raison;
    int plies;
};

const char* Raison(Dames::Nulle nulle) {
    switch (nulle) {
    case Dames::Nulle::Repetition: return "répétition";
    case Dames::Nulle::VingtCinqCoups: return "25 coups de dames";
    case Dames::Nulle::SeizeCoups: return "finale de 16 coups";
    case Dames::Nulle::CinqCoups: return "finale de 5 coups";
    case Dames::Nulle::Aucune: break;
    }
    return "";
}

bool EstLegal(const Dames::Coup& coup, const Dames::ListeCoups& legaux) {
    return std::find(legaux.begin(), legaux.end(), coup) != legaux.end();
}

// Under the game's own rules only a repetition draws: they have no other.
Partie JouerPartie(const Dames::Position& ouverture, Joueur& blanc, Joueur& noir,
                   Dames::Regles regles, int plafond) {
    Dames::SuiviNulle partie(ouverture);
    for (int ply = 0;; ++ply) {
        const Dames::Position& position = partie.Actuelle();
        const bool blancJoue = position.trait == Dames::Camp::Blanc;
        const Issue perte = blancJoue ? Issue::GainNoir : Issue::GainBlanc;
        Dames::ListeCoups legaux;
        Dames::GenererCoups(position, regles, legaux);
        if (legaux.EstVide()) return {perte, "plus de coup", ply};
        if (ply >= plafond) return {Issue::Nulle, "plafond", ply};
        Joueur& joueur = blancJoue ? blanc : noir;
        const auto coup = joueur.Jouer(partie);
        if (!coup || !EstLegal(*coup, legaux))
            return {perte, joueur.SansReponse() ? "sans réponse" : "coup illégal", ply};
        if (joueur.HorsDuTemps()) return {perte, "temps dépassé", ply};
        partie.Jouer(*coup);
        const Dames::Nulle nulle = partie.Etat();
        if (nulle == Dames::Nulle::Repetition ||
            (regles == Dames::Regles::Officielles && nulle != Dames::Nulle::Aucune))
            return {Issue::Nulle, Raison(nulle), ply + 1};
    }
}

// Openings of 2 to 4 plies from the start, each ply drawn at random among the moves that a
// shallow search finds within a quarter of a man of the best.
int Generer(int nombre, std::uint32_t graine) {
    constexpr int Tolerance = 25;
    constexpr int Profondeur = 6;
    std::mt19937 hasard(graine);
    Expert::Moteur moteur(16);
    std::set<std::string> vues;
    while (static_cast<int>(vues.size()) < nombre) {
        Dames::Position position = Dames::PositionDeDepart();
        const int plies = 2 + static_cast<int>(hasard() % 3);
        for (int ply = 0; ply < plies; ++ply) {
            Dames::ListeCoups coups;
            Dames::GenererCoups(position, Dames::Regles::Officielles, coups);
            std::vector<std::pair<int, int>> notes;
            for (int k = 0; k < coups.Taille(); ++k) {
                Dames::Position apres = position;
                apres.Jouer(coups[k]);
                const auto vu = moteur.Chercher(
                    apres, Dames::Regles::Officielles, {}, {.profondeur = Profondeur});
                notes.emplace_back(-vu.dernier.score, k);
            }
            const int meilleur = std::max_element(notes.begin(), notes.end())->first;
            std::erase_if(notes,
                          [&](const auto& note) { return note.first < meilleur - Tolerance; });
            position.Jouer(coups[notes[hasard() % notes.size()].second]);
        }
        const std::string fen = Dames::EcrireFen(position);
        if (vues.insert(fen).second) std::cout << fen << '\n';
    }
    return 0;
}

struct Options {
    std::string a, b;
    std::string ouvertures = OuverturesParDefaut;
    int nombre = 0;
    Dames::Regles regles = Dames::Regles::Classiques;
    int plafond = PlafondParDefaut;
    int fils = 1;
};

// Both players of a thread, made from the command line's texts.
struct Paire {
    std::unique_ptr<Joueur> a, b;
};

Paire CreerPaire(const Options& options) {
    auto lusA = CreerJoueur(options.a, options.regles);
    auto lusB = CreerJoueur(options.b, options.regles);
    for (auto* lu : {&lusA, &lusB})
        if (auto* erreur = std::get_if<std::string>(lu)) throw std::runtime_error(*erreur);
    Paire paire{std::move(std::get<std::unique_ptr<Joueur>>(lusA)),
                std::move(std::get<std::unique_ptr<Joueur>>(lusB))};
    for (const Joueur* joueur : {paire.a.get(), paire.b.get()})
        if (joueur->SesRegles() && *joueur->SesRegles() != options.regles)
            throw std::runtime_error(joueur->Nom() + " ne joue que les règles classiques.");
    return paire;
}

// Game k: opening k / 2, A White when k is even; its noise starts from k whichever thread plays it.
Partie JouerLaPartie(std::size_t k, Paire& paire, const Dames::Position& ouverture,
                     const Options& options) {
    const bool aBlanc = k % 2 == 0;
    Joueur& blanc = aBlanc ? *paire.a : *paire.b;
    Joueur& noir = aBlanc ? *paire.b : *paire.a;
    const auto graine = static_cast<std::uint32_t>(k);
    blanc.NouvellePartie(graine);
    noir.NouvellePartie(graine);
    return JouerPartie(ouverture, blanc, noir, options.regles, options.plafond);
}

struct Bilan {
    int gains = 0, nulles = 0, pertes = 0;
    std::map<std::string, int> raisons;

    void Compter(std::size_t k, const Partie& partie) {
        const bool aBlanc = k % 2 == 0;
        const bool aGagne = partie.issue == (aBlanc ? Issue::GainBlanc : Issue::GainNoir);
        if (partie.issue == Issue::Nulle) ++nulles;
        else if (aGagne) ++gains;
        else ++pertes;
        ++raisons[partie.raison];
    }
};

void Annoncer(std::size_t k, std::size_t total, const Partie& partie) {
    const bool aBlanc = k % 2 == 0;
    const bool aGagne = partie.issue == (aBlanc ? Issue::GainBlanc : Issue::GainNoir);
    std::cerr << k + 1 << "/" << total << " ouverture " << k / 2 + 1 << ", A "
              << (aBlanc ? "blanc" : "noir") << " : "
              << (partie.issue == Issue::Nulle ? "nulle"
                  : aGagne                     ? "A gagne"
                                               : "B gagne")
              << " (" << partie.raison << ", " << partie.plies << " plies)\n";
}

void Conclure(const Options& options, const std::string& nomA, const std::string& nomB,
              const Bilan& bilan) {
    const int n = bilan.gains + bilan.nulles + bilan.pertes;
    std::cout << "A = " << nomA << ", B = " << nomB << ", " << n << " parties, règles "
              << (options.regles == Dames::Regles::Classiques ? "classiques" : "officielles")
              << ", plafond " << options.plafond << " plies (nulle)\n";
    std::cout << "A : " << bilan.gains << " gagnées, " << bilan.nulles << " nulles, "
              << bilan.pertes << " perdues, score "
              << 100.0 * (bilan.gains + 0.5 * bilan.nulles) / n << " %\n";
    for (const auto& [raison, fois] : bilan.raisons)
        std::cout << "  " << raison << " : " << fois << "\n";
    if (const auto elo = EloDe(bilan.gains, bilan.nulles, bilan.pertes))
        std::cout << std::fixed << std::setprecision(0) << "Elo A - B : " << elo->ecart
                  << ", à 95 % de " << elo->bas << " à " << elo->haut << "\n";
    else std::cout << "Elo A - B : hors d'échelle, toutes les parties vont dans le même sens\n";
}

// The games go to `fils` threads, each with its own pair of players; each game's result
// depends only on its number, not on the thread that plays it.
int Comparer(const Options& options) {
    auto lues = Apprentissage::LireOuvertures(options.ouvertures);
    if (auto* erreur = std::get_if<std::string>(&lues)) throw std::runtime_error(*erreur);
    auto ouvertures = std::get<std::vector<Dames::Position>>(lues);
    if (options.nombre > 0 && options.nombre < static_cast<int>(ouvertures.size()))
        ouvertures.resize(static_cast<std::size_t>(options.nombre));
    std::vector<Paire> paires;
    for (int f = 0; f < options.fils; ++f) paires.push_back(CreerPaire(options));

    const auto total = 2 * ouvertures.size();
    std::atomic<std::size_t> suivante = 0;
    std::mutex verrou;
    Bilan bilan;
    std::exception_ptr echec;
    {
        std::vector<std::jthread> fils;
        for (Paire& paire : paires)
            fils.emplace_back([&] {
                try {
                    for (std::size_t k; (k = suivante++) < total;) {
                        const Partie partie = JouerLaPartie(k, paire, ouvertures[k / 2], options);
                        const std::lock_guard garde(verrou);
                        bilan.Compter(k, partie);
                        Annoncer(k, total, partie);
                    }
                } catch (...) {
                    const std::lock_guard garde(verrou);
                    echec = std::current_exception();
                    suivante = total;
                }
            });
    }
    if (echec) std::rethrow_exception(echec);
    Conclure(options, paires[0].a->Nom(), paires[0].b->Nom(), bilan);
    return 0;
}

// --generer N or --finales N [--graine G]: starts, one FEN a line, instead of a match.
int GenererDeparts(const Commun::LigneCommande& ligne) {
    using Apprentissage::Ou;
    if (!ligne.Mots().empty() || ligne.A("--generer") == ligne.A("--finales"))
        throw std::runtime_error(Usage);
    const bool ouvertures = ligne.A("--generer");
    const int nombre = Ou(ligne.Nombre(ouvertures ? "--generer" : "--finales", 0, 1, 1000000));
    const auto graine = Ou(ligne.Nombre<std::uint32_t>("--graine", 1, 0, 0xFFFFFFFF));
    return ouvertures ? Generer(nombre, graine)
                      : GenererFinales(nombre, graine, OuverturesParDefaut);
}

int Lancer(const std::vector<std::string>& arguments) {
    using Apprentissage::Ou;
    const auto ligne = Ou(Commun::LigneCommande::Lire(arguments,
                                                      {.options = {"--ouvertures",
                                                                   "--nombre",
                                                                   "--regles",
                                                                   "--plafond",
                                                                   "--fils",
                                                                   "--generer",
                                                                   "--finales",
                                                                   "--graine"},
                                                       .motsMax = 2,
                                                       .usage = Usage}));
    if (ligne.A("--generer") || ligne.A("--finales")) return GenererDeparts(ligne);
    if (ligne.Mots().size() != 2 || ligne.A("--graine")) throw std::runtime_error(Usage);
    Options options{ligne.Mots()[0], ligne.Mots()[1]};
    options.ouvertures = ligne.Valeur("--ouvertures").value_or(OuverturesParDefaut);
    options.nombre = Ou(ligne.Nombre("--nombre", 0, 0, 1000000));
    options.plafond = Ou(ligne.Nombre("--plafond", PlafondParDefaut, 1, 100000));
    options.fils = Ou(ligne.Nombre("--fils", 1, 1, 256));
    if (const auto regles = ligne.Valeur("--regles")) {
        if (*regles != "classiques" && *regles != "officielles")
            throw std::runtime_error("Les règles sont « officielles » ou « classiques », pas « " +
                                     *regles + " ».");
        options.regles =
            *regles == "classiques" ? Dames::Regles::Classiques : Dames::Regles::Officielles;
    }
    return Comparer(options);
}

} // namespace

int main(int argc, char* argv[]) { return Apprentissage::Principal(argc, argv, Lancer); }
