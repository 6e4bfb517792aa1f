#include "expert/moteur.h"
#include "rules/fen.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

// The opening position and three middle games: the standard one of the perft tables, and two
// reached by the expert against itself from the match's openings (the 10th after 24 plies, the
// 70th after 30).
constexpr const char* Ouverture = "W:W31-50:B1-20";
constexpr const char* MilieuClassique =
    "W:W25,27,28,30,32,33,34,35,37,38:B12,13,14,16,18,19,21,23,24,26";
constexpr const char* MilieuFerme = "W:W25,26,27,31,32,33,35,37,38,39,40,42,43,44,46,47,48,49:"
                                    "B2,3,4,6,7,9,10,11,13,14,15,16,17,19,20,21,23,24";
constexpr const char* MilieuOuvert =
    "B:W27,34,35,39,40,41,42,46,47,48,49,50:B1,2,3,4,6,8,9,10,11,12,17,23";

// Allocations counted while a search runs: one, the room of the line it reports.
std::atomic<bool> compter = false;
std::atomic<long long> allocations = 0;

Dames::Position Lire(const char* fen) { return std::get<Dames::Position>(Dames::LireFen(fen)); }

// What one second of search gives under the official rules: the depth finished, the speed,
// and the longest wait of the window's events between two pumps.
void UneSeconde(benchmark::State& etat, const char* fen) {
    using Horloge = std::chrono::steady_clock;
    const Dames::Position position = Lire(fen);
    Expert::Moteur moteur;
    // The search is measured, not the opening book.
    moteur.UtiliserLivre(nullptr);
    Expert::Rapport rapport;
    Horloge::duration ecartMax{};
    long long allocationsRecherche = 0;
    for (auto _ : etat) {
        moteur.NouvellePartie();
        auto pompe = Horloge::now();
        allocations = 0;
        compter = true;
        rapport = moteur
                      .Chercher(position,
                                Dames::Regles::Officielles,
                                {},
                                {.temps = std::chrono::seconds(1)},
                                {},
                                [&] {
                                    ecartMax = std::max(ecartMax, Horloge::now() - pompe);
                                    pompe = Horloge::now();
                                })
                      .dernier;
        compter = false;
        allocationsRecherche = allocations;
    }
    const double secondes = std::chrono::duration<double>(rapport.duree).count();
    etat.counters["profondeur"] = rapport.profondeur;
    etat.counters["noeuds_par_seconde"] = static_cast<double>(rapport.noeuds) / secondes;
    etat.counters["allocations"] = static_cast<double>(allocationsRecherche);
    etat.counters["pompe_ecart_max_ms"] =
        std::chrono::duration<double, std::milli>(ecartMax).count();
}
BENCHMARK_CAPTURE(UneSeconde, ouverture, Ouverture)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UneSeconde, milieu_classique, MilieuClassique)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UneSeconde, milieu_ferme, MilieuFerme)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UneSeconde, milieu_ouvert, MilieuOuvert)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The figure to quote with every change of the search or the evaluation: the nodes of a
// fixed-depth search from the opening, the same on every machine until the engine changes.
void ProfondeurFixe(benchmark::State& etat) {
    const Dames::Position position = Lire(Ouverture);
    Expert::Moteur moteur;
    moteur.UtiliserLivre(nullptr);
    std::uint64_t noeuds = 0;
    for (auto _ : etat) {
        moteur.NouvellePartie();
        noeuds = moteur.Chercher(position, Dames::Regles::Officielles, {}, {.profondeur = 12})
                     .dernier.noeuds;
    }
    etat.counters["noeuds"] = static_cast<double>(noeuds);
    etat.counters["noeuds_par_seconde"] = benchmark::Counter(
        static_cast<double>(noeuds), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ProfondeurFixe)->Unit(benchmark::kMillisecond);

// How long a search without limits takes to return once asked to stop from another thread.
void Arret(benchmark::State& etat) {
    using Horloge = std::chrono::steady_clock;
    Expert::Moteur moteur;
    moteur.UtiliserLivre(nullptr);
    Horloge::duration delaiMax{};
    for (auto _ : etat) {
        std::atomic<bool> fini = false;
        std::thread recherche([&] {
            moteur.Chercher(Lire(Ouverture), Dames::Regles::Officielles, {}, {});
            fini = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto demande = Horloge::now();
        moteur.Arreter();
        while (!fini) std::this_thread::yield();
        delaiMax = std::max(delaiMax, Horloge::now() - demande);
        recherche.join();
    }
    etat.counters["arret_delai_max_ms"] =
        std::chrono::duration<double, std::milli>(delaiMax).count();
}
BENCHMARK(Arret)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t taille) {
    if (compter) ++allocations;
    if (void* bloc = std::malloc(taille == 0 ? 1 : taille)) return bloc;
    throw std::bad_alloc();
}
void operator delete(void* bloc) noexcept { std::free(bloc); }
void operator delete(void* bloc, std::size_t) noexcept { std::free(bloc); }

BENCHMARK_MAIN();
