#include "rules/fen.h"
#include "rules/perft.h"

#include <benchmark/benchmark.h>

namespace {

struct Mesure {
    const char* fen;
    Dames::Regles regles;
    int profondeur;
    std::uint64_t feuilles; // the count of the last depth, which the walk must find
};

// The standard figure of a move generator: perft(9) of the opening position under the
// official rules, 41 022 423 positions. One walk counts every depth; the last ply is counted,
// not played. The speed quoted is that of the last depth's positions.
constexpr Mesure Ouverture{"W:W31-50:B1-20", Dames::Regles::Officielles, 9, 41022423};
// Kings of both sides: long captures, and under the game's own rules over a thousand a move.
constexpr Mesure DamesOfficielles{"B:W6,9,10,11,20,21,22,23,30,K31,33,37,41,42,43,44,46:BK17,K24",
                                  Dames::Regles::Officielles,
                                  6,
                                  629010};
constexpr Mesure DamesClassiques{"B:W6,9,10,11,20,21,22,23,30,K31,33,37,41,42,43,44,46:BK17,K24",
                                 Dames::Regles::Classiques,
                                 5,
                                 9810521};

void Perft(benchmark::State& etat, const Mesure& mesure) {
    const auto position = std::get<Dames::Position>(Dames::LireFen(mesure.fen));
    std::uint64_t feuilles = 0;
    for (auto _ : etat) {
        const auto comptes = Dames::Perft(position, mesure.regles, mesure.profondeur);
        feuilles = comptes.back();
        benchmark::DoNotOptimize(comptes.data());
    }
    if (feuilles != mesure.feuilles) etat.SkipWithError("a count differs from the expected one");
    etat.counters["noeuds_par_seconde"] = benchmark::Counter(
        static_cast<double>(feuilles), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(Perft, ouverture_9, Ouverture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Perft, dames_officielles_6, DamesOfficielles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Perft, dames_classiques_5, DamesClassiques)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
