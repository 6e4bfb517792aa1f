#include "draughts/pdn.h"
#include "pdn/fichiers.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// A master game of 72 plies, each move checked under the official rules then the game's own.
std::string Texte() {
    const auto chemin = std::filesystem::path(__FILE__).parent_path() / ".." / "tests" /
                        "fixtures" / "pdn" / "schwarzman_chizhov_2007.pdn";
    auto lues = LireFichierPdn(chemin.string());
    if (auto* raison = std::get_if<std::string>(&lues)) {
        std::fprintf(stderr, "%s : %s\n", chemin.c_str(), raison->c_str());
        std::exit(1);
    }
    const auto partie = Dames::PartieJouee(std::get<std::vector<Dames::PartiePdn>>(lues).front());
    return Dames::EcrirePdn(std::get<Dames::Partie>(partie));
}

Dames::Partie Rejouer(const std::string& texte) {
    const auto lues = Dames::LirePdn(texte);
    return std::get<Dames::Partie>(
        Dames::PartieJouee(std::get<std::vector<Dames::PartiePdn>>(lues).front()));
}

// What an import of a game costs: the text read, its moves replayed.
void Lire(benchmark::State& etat) {
    const std::string texte = Texte();
    for (auto _ : etat) benchmark::DoNotOptimize(Rejouer(texte));
    etat.counters["demi_coups_par_seconde"] =
        benchmark::Counter(static_cast<double>(Rejouer(texte).coups.size()),
                           benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(Lire)->Unit(benchmark::kMicrosecond);

// What an export costs: each move written as it reads back, its squares in full when a move
// of either rules joins them too.
void Ecrire(benchmark::State& etat) {
    const Dames::Partie partie = Rejouer(Texte());
    for (auto _ : etat) benchmark::DoNotOptimize(Dames::EcrirePdn(partie));
}
BENCHMARK(Ecrire)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
