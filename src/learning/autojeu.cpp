#include "learning/autojeu.h"
#include "rules/generation.h"
#include "rules/nulles.h"
#include "rules/rafles.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace Apprentissage {

namespace {

// No capture due for either side, and not one of the endings the rules cut short, which the
// evaluation scores 0 by rule.
bool AApprendre(const Dames::Position& position) {
    return !Dames::PriseExiste<Dames::Camp::Blanc>(position) &&
           !Dames::PriseExiste<Dames::Camp::Noir>(position) &&
           Dames::FinaleDe(position) == Dames::Finale::Aucune;
}

// A small table: the searches are of a few thousand nodes, and each thread has its own.
constexpr std::size_t TableAutojeuMo = 2;

} // namespace

std::vector<Echantillon> JouerPartie(const ReglagesAutojeu& reglages, std::uint32_t numero,
                                     Expert::Moteur& moteur) {
    std::seed_seq graines{reglages.graine, numero};
    std::mt19937 hasard(graines);
    Dames::Position depart = reglages.ouvertures[hasard() % reglages.ouvertures.size()];
    // At least half the plies asked: the search is the same from the same start, and a
    // hundred openings with a ply or two would give the same few thousand games again and
    // again.
    const int moitie = reglages.pliesAuHasard / 2;
    const int auHasard =
        moitie +
        static_cast<int>(hasard() % static_cast<unsigned>(reglages.pliesAuHasard - moitie + 1));
    Dames::ListeCoups coups;
    for (int ply = 0; ply < auHasard; ++ply) {
        Dames::GenererCoups(depart, Dames::Regles::Officielles, coups);
        if (coups.Taille() == 0) break;
        depart.Jouer(coups[static_cast<int>(hasard() % static_cast<unsigned>(coups.Taille()))]);
    }
    moteur.NouvellePartie();
    moteur.ChoisirPoids(reglages.poids);
    Dames::SuiviNulle partie(depart);
    std::vector<Echantillon> echantillons;
    Issue issue = Issue::Nulle;
    for (int ply = 0; ply < reglages.plafond; ++ply) {
        const Dames::Position& position = partie.Actuelle();
        if (AApprendre(position))
            echantillons.push_back(
                {position, numero, Issue::Nulle, static_cast<std::uint16_t>(ply)});
        const auto resultat = moteur.Chercher(
            position, Dames::Regles::Officielles, partie.Historique(), {.noeuds = reglages.noeuds});
        if (!resultat.trouve) {
            issue = position.trait == Dames::Camp::Blanc ? Issue::GainNoir : Issue::GainBlanc;
            break;
        }
        partie.Jouer(resultat.coup);
        if (partie.Etat() != Dames::Nulle::Aucune) break;
    }
    for (Echantillon& e : echantillons) e.issue = issue;
    return echantillons;
}

std::optional<std::string> Autojeu(const ReglagesAutojeu& reglages, EcrivainDonnees& donnees,
                                   std::uint64_t parties, int fils,
                                   const std::function<void(const Avancement&)>& montrer) {
    using Horloge = std::chrono::steady_clock;
    const auto debut = Horloge::now();
    const std::uint64_t premiere = donnees.Entete().parties;
    std::atomic<std::uint64_t> suivante = premiere;
    std::mutex verrou;
    std::condition_variable prete;
    // The games finished out of order wait here for those before them.
    std::map<std::uint64_t, std::vector<Echantillon>> finies;
    std::vector<std::jthread> joueurs;
    for (int f = 0; f < fils; ++f)
        joueurs.emplace_back([&] {
            Expert::Moteur moteur(TableAutojeuMo);
            // The book draws its moves at random: a game must depend on its graine alone, and
            // its start is varied by the random plies already.
            moteur.UtiliserLivre(nullptr);
            for (std::uint64_t n; (n = suivante++) < parties;) {
                auto echantillons = JouerPartie(reglages, static_cast<std::uint32_t>(n), moteur);
                const std::lock_guard garde(verrou);
                finies.emplace(n, std::move(echantillons));
                prete.notify_one();
            }
        });
    std::optional<std::string> erreur;
    auto dernierAffichage = debut;
    std::unique_lock garde(verrou);
    while (donnees.Entete().parties < parties) {
        prete.wait_for(garde, std::chrono::seconds(1));
        for (auto ici = finies.begin();
             ici != finies.end() && ici->first == donnees.Entete().parties;
             ici = finies.erase(ici))
            if (!erreur && !donnees.Ajouter(ici->second))
                erreur = "Le disque a refusé les positions.";
        if (erreur) {
            suivante = parties;
            break;
        }
        if (Horloge::now() - dernierAffichage >= std::chrono::seconds(1) ||
            donnees.Entete().parties == parties) {
            if (!donnees.Valider()) {
                erreur = "Le disque a refusé l'en-tête des positions.";
                suivante = parties;
                break;
            }
            dernierAffichage = Horloge::now();
            if (montrer)
                montrer({donnees.Entete().parties,
                         donnees.Entete().positions,
                         donnees.Entete().parties - premiere,
                         Horloge::now() - debut});
        }
    }
    garde.unlock();
    joueurs.clear();
    return erreur;
}

} // namespace Apprentissage
