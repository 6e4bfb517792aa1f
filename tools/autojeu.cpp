#include "learning/autojeu.h"
#include "expert/poids.h"
#include "learning/options.h"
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
    const Apprentissage::Options options(
        arguments,
        {"parties", "fils", "noeuds", "graine", "hasard", "plafond", "ouvertures", "poids"},
        Usage);
    if (!options.Texte("parties")) throw std::runtime_error(Usage);
    Apprentissage::ReglagesAutojeu reglages;
    const auto parties = static_cast<std::uint64_t>(options.Entier("parties", 0, 1, 1LL << 32));
    const int fils = static_cast<int>(
        options.Entier("fils", std::max(1u, std::thread::hardware_concurrency()), 1, 256));
    reglages.noeuds =
        static_cast<std::uint32_t>(options.Entier("noeuds", reglages.noeuds, 100, 100000000));
    reglages.graine =
        static_cast<std::uint32_t>(options.Entier("graine", reglages.graine, 0, 0xFFFFFFFFLL));
    reglages.pliesAuHasard =
        static_cast<int>(options.Entier("hasard", reglages.pliesAuHasard, 0, 40));
    reglages.plafond = static_cast<int>(options.Entier("plafond", reglages.plafond, 10, 10000));
    auto ouvertures = Apprentissage::LireOuvertures(
        options.Texte("ouvertures").value_or("resources/ouvertures/ouvertures.txt"));
    if (auto* erreur = std::get_if<std::string>(&ouvertures)) throw std::runtime_error(*erreur);
    reglages.ouvertures = std::get<std::vector<Dames::Position>>(ouvertures);
    std::unique_ptr<Expert::Poids> poids;
    if (const auto chemin = options.Texte("poids")) {
        auto lus = Expert::ChargerPoids(*chemin);
        if (auto* erreur = std::get_if<std::string>(&lus)) throw std::runtime_error(*erreur);
        poids = Expert::Deplier(std::get<std::vector<std::int16_t>>(lus));
        reglages.poids = poids.get();
    }
    auto ouvert =
        Apprentissage::EcrivainDonnees::Ouvrir(options.Premier(), reglages.graine, reglages.noeuds);
    if (auto* erreur = std::get_if<std::string>(&ouvert)) throw std::runtime_error(*erreur);
    auto& donnees = std::get<Apprentissage::EcrivainDonnees>(ouvert);
    const auto& entete = donnees.Entete();
    if (entete.parties > 0 &&
        (entete.graine != reglages.graine || entete.noeuds != reglages.noeuds))
        throw std::runtime_error("« " + options.Premier() + " » a été joué avec la graine " +
                                 std::to_string(entete.graine) + " et " +
                                 std::to_string(entete.noeuds) +
                                 " nœuds par coup : reprenez-le avec les mêmes.");
    if (entete.parties >= parties) {
        std::cerr << options.Premier() << " contient déjà " << entete.parties << " parties.\n";
        return 0;
    }
    if (auto erreur = Apprentissage::Autojeu(
            reglages, donnees, parties, fils, [&](const auto& a) { Montrer(a, parties); }))
        throw std::runtime_error(*erreur);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) { return Apprentissage::Principal(argc, argv, Lancer); }
