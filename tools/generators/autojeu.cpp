#include "learning/autojeu.h"
#include "common/ligne_commande.h"
#include "expert/poids.h"
#include "learning/ouvertures.h"
#include "learning/principal.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

// The expert plays itself and writes the quiet positions of its games, with their results,
// for the trainer: quadrelle_autojeu DONNEES --parties N [options]. A file already there is
// taken up after its last whole game.

namespace {

constexpr const char* Usage =
    "Usage : quadrelle_autojeu DONNEES --parties N [--fils F] [--noeuds N] [--graine G]\n"
    "                          [--hasard PLIES] [--plafond PLIES] [--ouvertures FICHIER]\n"
    "                          [--poids FICHIER]   (sans --poids : l'évaluation écrite à la main)";

void Montrer(const Apprentissage::Avancement& a, std::uint64_t total) {
    const double secondes = a.ecoule.count();
    const double rythme = secondes > 0 ? static_cast<double>(a.jouees) / secondes : 0;
    const auto reste =
        rythme > 0 ? static_cast<long long>(static_cast<double>(total - a.parties) / rythme) : 0;
    std::fprintf(stderr,
                 "\r%llu/%llu parties, %llu positions, %.1f parties/s, reste %lld min %02lld s   ",
                 static_cast<unsigned long long>(a.parties),
                 static_cast<unsigned long long>(total),
                 static_cast<unsigned long long>(a.positions),
                 rythme,
                 reste / 60,
                 reste % 60);
    if (a.parties == total) std::fputc('\n', stderr);
}

int Lancer(const std::vector<std::string>& arguments) {
    using Apprentissage::Ou;
    const auto options = Ou(Commun::LigneCommande::Lire(arguments,
                                                        {.options = {"--parties",
                                                                     "--fils",
                                                                     "--noeuds",
                                                                     "--graine",
                                                                     "--hasard",
                                                                     "--plafond",
                                                                     "--ouvertures",
                                                                     "--poids"},
                                                         .motsMin = 1,
                                                         .motsMax = 1,
                                                         .usage = Usage}));
    if (!options.A("--parties")) throw std::runtime_error(Usage);
    Apprentissage::ReglagesAutojeu reglages;
    const auto parties = Ou(options.Nombre<std::uint64_t>("--parties", 0, 1, 1ULL << 32));
    const int fils = Ou(options.Nombre(
        "--fils", static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), 1, 256));
    reglages.noeuds =
        Ou(options.Nombre<std::uint32_t>("--noeuds", reglages.noeuds, 100, 100000000));
    reglages.graine = Ou(options.Nombre<std::uint32_t>("--graine", reglages.graine, 0, 0xFFFFFFFF));
    reglages.pliesAuHasard = Ou(options.Nombre("--hasard", reglages.pliesAuHasard, 0, 40));
    reglages.plafond = Ou(options.Nombre("--plafond", reglages.plafond, 10, 10000));
    const std::string fichier = options.Mots()[0];
    auto ouvertures = Apprentissage::LireOuvertures(
        options.Valeur("--ouvertures").value_or("resources/ouvertures/ouvertures.txt"));
    if (auto* erreur = std::get_if<std::string>(&ouvertures)) throw std::runtime_error(*erreur);
    reglages.ouvertures = std::get<std::vector<Dames::Position>>(ouvertures);
    std::unique_ptr<Expert::Poids> poids;
    if (const auto chemin = options.Valeur("--poids")) {
        auto lus = Expert::ChargerPoids(*chemin);
        if (auto* erreur = std::get_if<std::string>(&lus)) throw std::runtime_error(*erreur);
        poids = Expert::Deplier(std::get<std::vector<std::int16_t>>(lus));
        reglages.poids = poids.get();
    }
    auto ouvert = Apprentissage::EcrivainDonnees::Ouvrir(fichier, reglages.graine, reglages.noeuds);
    if (auto* erreur = std::get_if<std::string>(&ouvert)) throw std::runtime_error(*erreur);
    auto& donnees = std::get<Apprentissage::EcrivainDonnees>(ouvert);
    const auto& entete = donnees.Entete();
    if (entete.parties > 0 &&
        (entete.graine != reglages.graine || entete.noeuds != reglages.noeuds))
        throw std::runtime_error("« " + fichier + " » a été joué avec la graine " +
                                 std::to_string(entete.graine) + " et " +
                                 std::to_string(entete.noeuds) +
                                 " nœuds par coup : reprenez-le avec les mêmes.");
    if (entete.parties >= parties) {
        std::cerr << fichier << " contient déjà " << entete.parties << " parties.\n";
        return 0;
    }
    if (auto erreur = Apprentissage::Autojeu(
            reglages, donnees, parties, fils, [&](const auto& a) { Montrer(a, parties); }))
        throw std::runtime_error(*erreur);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) { return Apprentissage::Principal(argc, argv, Lancer); }
