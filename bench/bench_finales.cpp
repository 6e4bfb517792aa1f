#include "endgames/index.h"
#include "endgames/tables.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Positions of every table of so many pieces, drawn at random (the same each run): what a
// search probes when its captures lead into the tables, far apart in the files.
std::vector<Dames::Position> Tirage(int pieces, std::size_t nombre) {
    std::mt19937_64 hasard(27);
    const auto materiels = Finales::MaterielsDe(pieces);
    std::vector<Dames::Position> positions;
    while (positions.size() < nombre) {
        const Finales::Indexeur index(materiels[hasard() % materiels.size()]);
        if (const auto position = index.Position(hasard() % index.Taille()))
            positions.push_back(*position);
    }
    return positions;
}

// Probes a second, from the tables found as the program finds them: those it comes with,
// and the user's (XDG_DATA_HOME) for five pieces.
void Sondes(benchmark::State& etat, int pieces) {
    const Finales::Tables& tables = Finales::TablesCommunes();
    if (tables.PiecesMax() < pieces) {
        etat.SkipWithError("no table of so many pieces");
        return;
    }
    const auto positions = Tirage(pieces, 1 << 16);
    std::size_t k = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(tables.Sonder(positions[k]));
        k = (k + 1) % positions.size();
    }
    etat.counters["sondes_par_seconde"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

// The same position again and again: the block is in the cache, only the numbering counts.
void SondeRepetee(benchmark::State& etat) {
    const Finales::Tables& tables = Finales::TablesCommunes();
    const auto position = Tirage(4, 1).front();
    for (auto _ : etat) benchmark::DoNotOptimize(tables.Sonder(position));
    etat.counters["sondes_par_seconde"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(Sondes, quatre_pieces, 4);
BENCHMARK_CAPTURE(Sondes, cinq_pieces, 5);
BENCHMARK(SondeRepetee);

} // namespace

BENCHMARK_MAIN();
