#include "game/pdn/fichiers.h"
#include "game/pdn/import.h"
#include "rules/notation.h"
#include "rules/pdn.h"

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

// Files made to be slow, each within the size limit. A game of 86 bytes whose 6x50 only the
// game's own rules allow, the king on 6 able to take in over a hundred thousand ways among
// twenty men; a game of two kings going to and fro.
constexpr const char* PartieDeDames =
    "[FEN \"W:WK6,K45:B7,8,9,10,11,13,18,19,20,21,22,29,30,31,32,33,41,42,43,44\"]\n"
    "1. 6x50 *\n";
constexpr const char* VaEtVient = "46-41 1-6 41-46 6-1 ";

std::string Repete(const std::string& motif, std::size_t fois) {
    std::string texte;
    texte.reserve(motif.size() * fois);
    for (std::size_t k = 0; k < fois; ++k) texte += motif;
    return texte;
}

// As many games of kings' shuffles as fit in the room left, each of fois shuffles.
std::string Remplir(std::string texte, std::size_t fois) {
    const std::string partie = "[FEN \"W:WK46:BK1\"]\n" + Repete(VaEtVient, fois) + "*\n";
    const std::size_t place = Dames::TailleMaxPdn - texte.size();
    return texte + Repete(partie, place / partie.size());
}

// 42,857 copies of the game of kings, as a file that took minutes; 1.95 million empty games;
// one game of 800,000 plies, refused for it; the worst made: the games of kings just short of
// the effort, then games of shuffles as long as a game may be, up to the size limit.
std::string FichierLent(int quel) {
    switch (quel) {
    case 0: return Repete(PartieDeDames, 42'857);
    case 1: return Repete("*\n", 1'950'000);
    case 2: return Remplir({}, (Dames::TailleMaxPdn - 32) / std::string(VaEtVient).size());
    default: {
        Dames::Effort uneSeule(Dames::EffortDeLecture);
        const auto lue = Dames::LirePdn(PartieDeDames);
        Dames::Rejouer(std::get<std::vector<Dames::PartiePdn>>(lue).front(), uneSeule);
        const std::uint64_t parPartie = Dames::EffortDeLecture - uneSeule.Restants();
        return Remplir(Repete(PartieDeDames, Dames::EffortDeLecture / parPartie),
                       Dames::MaxDemiCoupsPdn / 4);
    }
    }
}

// What "analyse pdn" does of a file: its games read, and replayed under one effort until one
// is refused for it; then, when all were read, written back.
void FichiersLents(benchmark::State& etat) {
    const std::string texte = FichierLent(static_cast<int>(etat.range(0)));
    std::size_t rejouees = 0, demiCoups = 0, ecrits = 0;
    for (auto _ : etat) {
        rejouees = demiCoups = ecrits = 0;
        const auto lues = Dames::LirePdn(texte);
        if (!std::holds_alternative<std::vector<Dames::PartiePdn>>(lues)) continue;
        Dames::Effort effort(Dames::EffortDeLecture);
        std::vector<Dames::Partie> parties;
        for (const Dames::PartiePdn& lue : std::get<std::vector<Dames::PartiePdn>>(lues)) {
            auto rejouee = Dames::Rejouer(lue, effort);
            if (effort.Epuise()) break;
            auto* partie = std::get_if<Dames::PartieRejouee>(&rejouee);
            if (!partie) continue;
            ++rejouees;
            demiCoups += partie->partie.coups.size();
            parties.push_back(std::move(partie->partie));
        }
        if (effort.Epuise()) continue;
        Dames::Effort ecriture(Dames::EffortDeLecture);
        const auto ecrite = Dames::EcrirePdn(parties, ecriture);
        ecrits = ecrite ? ecrite->size() : 0;
    }
    etat.counters["octets"] = static_cast<double>(texte.size());
    etat.counters["parties_rejouees"] = static_cast<double>(rejouees);
    etat.counters["demi_coups"] = static_cast<double>(demiCoups);
    etat.counters["octets_ecrits"] = static_cast<double>(ecrits);
}
BENCHMARK(FichiersLents)
    ->ArgName("fichier")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// What the window's import does of the same files, in its own thread: the file read, its
// first game replayed under the import's effort.
void ImportsLents(benchmark::State& etat) {
    const std::string texte = FichierLent(static_cast<int>(etat.range(0)));
    for (auto _ : etat) {
        const auto lues = Dames::LirePdn(texte);
        if (!std::holds_alternative<std::vector<Dames::PartiePdn>>(lues)) continue;
        Dames::Effort effort(EffortDImport);
        benchmark::DoNotOptimize(
            Dames::PartieJouee(std::get<std::vector<Dames::PartiePdn>>(lues).front(), effort));
    }
}
BENCHMARK(ImportsLents)->ArgName("fichier")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
