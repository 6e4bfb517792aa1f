// The opening explorer over 100,000 games: the time of a position's query, and once, the time
// to build the index from the PDN file and to read it back from its own file. The games are
// random legal games, made here on first run into the build folder (not kept in the tree):
//   build/bench_explorateur [--benchmark_min_time=...]

#include "explorer/construction.h"
#include "rules/generation.h"
#include "rules/notation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>

namespace {

constexpr int NombreParties = 100'000;
constexpr int PliesMax = 80;
const char* const Resultats[] = {"2-0", "1-1", "0-2"};

// Random legal games from the opening, their results drawn too: each file the same.
void EcrireParties(const std::filesystem::path& chemin) {
    std::mt19937_64 hasard(2027);
    std::ofstream fichier(chemin);
    Dames::ListeCoups coups;
    for (int n = 1; n <= NombreParties; ++n) {
        const char* resultat = Resultats[hasard() % 3];
        fichier << "[Event \"Au hasard " << n << "\"]\n[Result \"" << resultat << "\"]\n";
        Dames::Position position = Dames::PositionDeDepart();
        const int plies = PliesMax / 2 + static_cast<int>(hasard() % (PliesMax / 2));
        for (int ply = 0; ply < plies; ++ply) {
            Dames::GenererCoups(position, Dames::Regles::Officielles, coups);
            if (coups.EstVide()) break;
            const Dames::Coup& coup =
                coups[static_cast<int>(hasard() % static_cast<unsigned>(coups.Taille()))];
            if (ply % 2 == 0) fichier << (ply / 2 + 1) << ". ";
            fichier << Dames::NoterCoup(coup, coups) << ' ';
            position.Jouer(coup);
        }
        fichier << resultat << "\n\n";
    }
}

// Wall and processor time since a start: on a loaded machine the first says little.
struct Chrono {
    std::chrono::steady_clock::time_point mur = std::chrono::steady_clock::now();
    std::clock_t processeur = std::clock();
    std::string Texte() const {
        const double secondes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - mur).count();
        const double calcul = static_cast<double>(std::clock() - processeur) / CLOCKS_PER_SEC;
        char texte[64];
        std::snprintf(texte, sizeof texte, "%.1f s (%.1f s de calcul)", secondes, calcul);
        return texte;
    }
};

struct Banc {
    Explorateur::Index index;
    std::vector<Dames::Position> positions;
};

// The index read back from its file, built from the games the first time.
const Banc& LeBanc() {
    static const Banc banc = [] {
        const std::filesystem::path pdn = "explorateur_100000.pdn";
        const std::filesystem::path fichier = "explorateur_100000.qexp";
        if (!std::filesystem::exists(pdn)) EcrireParties(pdn);
        Banc fait;
        Chrono construction;
        if (const auto erreur = Explorateur::AjouterFichier(fait.index, pdn, {})) {
            std::fprintf(stderr, "%s\n", erreur->c_str());
            std::exit(1);
        }
        std::fprintf(stderr,
                     "Index de %u parties fait en %s (%.0f Mo de PDN)\n",
                     fait.index.NombreParties(),
                     construction.Texte().c_str(),
                     static_cast<double>(std::filesystem::file_size(pdn)) / 1e6);
        if (const auto erreur = fait.index.Enregistrer(fichier)) {
            std::fprintf(stderr, "%s\n", erreur->c_str());
            std::exit(1);
        }
        Chrono lecture;
        auto relu = Explorateur::Index::Charger(fichier);
        if (const auto* erreur = std::get_if<std::string>(&relu)) {
            std::fprintf(stderr, "%s\n", erreur->c_str());
            std::exit(1);
        }
        fait.index = std::move(std::get<Explorateur::Index>(relu));
        std::fprintf(stderr,
                     "Index relu en %s (%.0f Mo)\n",
                     lecture.Texte().c_str(),
                     static_cast<double>(std::filesystem::file_size(fichier)) / 1e6);
        // Positions of every depth the index holds, from some games' first plies.
        std::mt19937_64 hasard(7);
        Dames::ListeCoups coups;
        for (int k = 0; k < 1000; ++k) {
            Dames::Position position = Dames::PositionDeDepart();
            const int plies = static_cast<int>(hasard() % Explorateur::PliesIndexes);
            for (int ply = 0; ply < plies && fait.index.Parties(position) > 1; ++ply) {
                const auto joues = fait.index.Coups(position);
                position.Jouer(joues[hasard() % joues.size()].coup);
            }
            fait.positions.push_back(position);
        }
        return fait;
    }();
    return banc;
}

// A position's games and moves played, as the explorer's command and panel ask them.
void Interroger(benchmark::State& etat) {
    const Banc& banc = LeBanc();
    std::size_t k = 0;
    for (auto _ : etat) {
        const auto& position = banc.positions[k++ % banc.positions.size()];
        benchmark::DoNotOptimize(banc.index.Parties(position));
        benchmark::DoNotOptimize(banc.index.Coups(position));
    }
}
BENCHMARK(Interroger)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
