#include "game/feuille_damier.h"
#include "platform/headless/plateforme_sans_ecran.h"

#include <benchmark/benchmark.h>

namespace {

// A crowded middle game with kings of both sides and captures on offer.
void PoserMilieuDePartie(TFeuilleDamier& jeu) {
    jeu.ViderPlateaux();
    for (int carre : {1, 3, 12, 14, 16, 21, 23, 25, 30, 34, 41, 45, 47})
        jeu.Plateau[carre] = PionOrdi;
    for (int carre : {52, 56, 61, 63, 67, 72, 74, 78, 83, 85, 94}) jeu.Plateau[carre] = PionJoueur;
    jeu.Plateau[29] = DameOrdi;
    jeu.Plateau[90] = DameJoueur;
    jeu.Plateau[58] = DameJoueur;
}

void ChercherPrisesDepart(benchmark::State& etat) {
    PlateformeSansEcran plateforme;
    TFeuilleDamier jeu(plateforme);
    jeu.PoserPositionDepart();
    for (auto _ : etat) benchmark::DoNotOptimize(jeu.ChercherPrises(ToutLeDamier));
}
BENCHMARK(ChercherPrisesDepart);

void ChercherPrisesMilieu(benchmark::State& etat) {
    PlateformeSansEcran plateforme;
    TFeuilleDamier jeu(plateforme);
    PoserMilieuDePartie(jeu);
    std::uint8_t nombre = 0;
    for (auto _ : etat) benchmark::DoNotOptimize(nombre = jeu.ChercherPrises(ToutLeDamier));
    etat.counters["paires"] = nombre;
}
BENCHMARK(ChercherPrisesMilieu);

// One write of the search: no pause, sound or drawing, but the message pump runs.
void PoserCaseEnSimulation(benchmark::State& etat) {
    PlateformeSansEcran plateforme;
    TFeuilleDamier jeu(plateforme);
    jeu.Simulation = true;
    int carre = 45;
    for (auto _ : etat) {
        jeu.PoserCase(PionOrdi, carre);
        carre = carre == 45 ? 56 : 45;
    }
    benchmark::DoNotOptimize(jeu.Plateau);
    etat.counters["pompes"] = plateforme.pompes;
}
BENCHMARK(PoserCaseEnSimulation);

} // namespace

BENCHMARK_MAIN();
