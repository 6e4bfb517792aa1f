#include "common/ligne_commande.h"
#include "expert/hachage.h"
#include "expert/poids.h"
#include "learning/entrainement.h"
#include "learning/principal.h"
#include "rules/nulles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_set>

// Learns the weights of the evaluation from the positions of self-play games and writes the
// weights file: quadrelle_entrainer POIDS --donnees F1[,F2...] [options].

namespace {

constexpr const char* Usage =
    "Usage : quadrelle_entrainer POIDS --donnees F1[,F2...] [--passes N] [--pas X]\n"
    "                            [--regularisation L] [--controle PART] [--lot N]\n"
    "                            [--graine G] [--fils F]";

// The examples of every file, read a block at a time and turned into the trainer's terms on
// every thread.
std::vector<Apprentissage::Exemple> Lire(const std::string& liste, int fils) {
    std::vector<Apprentissage::Exemple> exemples;
    std::vector<Apprentissage::Echantillon> bloc;
    const auto convertir = [&] {
        const std::size_t debut = exemples.size();
        exemples.resize(debut + bloc.size());
        std::vector<std::jthread> travail;
        for (int t = 0; t < fils; ++t)
            travail.emplace_back([&, t] {
                for (std::size_t k =
                         bloc.size() * static_cast<std::size_t>(t) / static_cast<std::size_t>(fils);
                     k <
                     bloc.size() * static_cast<std::size_t>(t + 1) / static_cast<std::size_t>(fils);
                     ++k)
                    exemples[debut + k] = Apprentissage::ExempleDe(bloc[k]);
            });
        travail.clear();
        bloc.clear();
    };
    // A game is the same from the same start: one from each start counts, or a few games
    // played again and again would weigh as many, on both sides of the held-out line.
    std::unordered_set<std::uint64_t> departs;
    bool doublon = false;
    std::optional<std::uint32_t> partie;
    std::uint32_t fichier = 0;
    std::stringstream fichiers(liste);
    for (std::string chemin; std::getline(fichiers, chemin, ','); ++fichier) {
        const auto erreur = Apprentissage::ParcourirDonnees(chemin, [&](auto e) {
            // The games of each file keep numbers of their own.
            e.partie |= fichier << 24;
            if (e.partie != partie) {
                partie = e.partie;
                doublon = !departs.insert(Expert::Cle(e.position) ^ e.ply).second;
            }
            // The endings that the rules draw are scored 0 by rule: nothing to learn there,
            // and their material would teach the weights a draw they do not decide.
            if (doublon || Dames::FinaleDe(e.position) != Dames::Finale::Aucune) return;
            bloc.push_back(e);
            if (bloc.size() == 1 << 20) convertir();
        });
        if (erreur) throw std::runtime_error(*erreur);
        convertir();
    }
    return exemples;
}

// Written beside, then put in place: a run stopped halfway leaves the old file whole.
void Ecrire(const std::string& chemin, const std::vector<std::int16_t>& poids) {
    const auto octets = Expert::EcrirePoids(poids);
    const std::string provisoire = chemin + ".provisoire";
    {
        std::ofstream fichier(provisoire, std::ios::binary | std::ios::trunc);
        fichier.write(reinterpret_cast<const char*>(octets.data()),
                      static_cast<std::streamsize>(octets.size()));
        if (!fichier.flush())
            throw std::runtime_error("Impossible d'écrire « " + provisoire + " ».");
    }
    std::error_code erreur;
    std::filesystem::rename(provisoire, chemin, erreur);
    if (erreur)
        throw std::runtime_error("Impossible d'écrire « " + chemin + " » : " + erreur.message());
    auto relu = Expert::ChargerPoids(chemin);
    if (auto* message = std::get_if<std::string>(&relu)) throw std::runtime_error(*message);
}

int Lancer(const std::vector<std::string>& arguments) {
    using Apprentissage::Ou;
    const auto options = Ou(Commun::LigneCommande::Lire(arguments,
                                                        {.options = {"--donnees",
                                                                     "--passes",
                                                                     "--pas",
                                                                     "--regularisation",
                                                                     "--controle",
                                                                     "--lot",
                                                                     "--graine",
                                                                     "--fils"},
                                                         .motsMin = 1,
                                                         .motsMax = 1,
                                                         .usage = Usage}));
    const auto donnees = options.Valeur("--donnees");
    if (!donnees) throw std::runtime_error(Usage);
    Apprentissage::ReglagesEntrainement reglages;
    reglages.passes = Ou(options.Nombre("--passes", reglages.passes, 1, 1000));
    reglages.pas = Ou(options.Reel("--pas", reglages.pas, 1e-6, 1000));
    reglages.regularisation = Ou(options.Reel("--regularisation", reglages.regularisation, 0, 1));
    reglages.partControle = Ou(options.Reel("--controle", reglages.partControle, 0.001, 0.5));
    reglages.lot = Ou(options.Nombre<std::size_t>("--lot", reglages.lot, 1, 1 << 24));
    reglages.graine = Ou(options.Nombre<std::uint32_t>("--graine", reglages.graine, 0, 0xFFFFFFFF));
    reglages.fils = Ou(options.Nombre(
        "--fils", static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), 1, 256));
    const std::string& sortie = options.Mots()[0];
    const auto exemples = Lire(*donnees, reglages.fils);
    if (exemples.empty())
        throw std::runtime_error("Aucune position à apprendre dans « " + *donnees + " ».");
    std::printf("%zu positions\n", exemples.size());
    std::fflush(stdout);
    const auto resultat = Apprentissage::Entrainer(exemples, reglages, [](const auto& p) {
        std::printf("passe %d : perte d'apprentissage %.5f, perte de contrôle %.5f\n",
                    p.passe,
                    p.apprentissage,
                    p.controle);
        std::fflush(stdout);
    });
    std::printf("échelle K %.1f, perte de contrôle de l'évaluation à la main %.5f\n",
                resultat.echelle,
                resultat.controleALaMain);
    Ecrire(sortie, resultat.poids);
    std::printf("poids écrits dans %s\n", sortie.c_str());
    return 0;
}

} // namespace

int main(int argc, char* argv[]) { return Apprentissage::Principal(argc, argv, Lancer); }
