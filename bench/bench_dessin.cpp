#include "display/affichage.h"
#include "game/feuille_damier.h"
#include "platform/headless/plateforme_sans_ecran.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// A game on a screen large enough for the largest squares, 80 pixels.
struct JeuDessine {
    PlateformeSansEcran plateforme;
    TAffichage affichage;
    TFeuilleDamier jeu{plateforme, affichage};
    JeuDessine() {
        plateforme.tailleClient = {1272, 970};
        jeu.PreparerAffichage();
        jeu.PoserPositionDepart();
    }
};

void DessinerDamierEntier(benchmark::State& etat) {
    JeuDessine d;
    d.jeu.MenuNumeroCases.Checked = etat.range(0) != 0;
    for (auto _ : etat) d.jeu.DessinerDamier(ToutLeDamier);
    benchmark::DoNotOptimize(d.affichage.ImageDessin.constBits());
    etat.counters["T"] = d.jeu.TailleCase;
}
BENCHMARK(DessinerDamierEntier)->ArgName("numeros")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The drawing of one square holding a man, as each write of an animated move asks for.
void DessinerUneCase(benchmark::State& etat) {
    JeuDessine d;
    for (auto _ : etat) d.jeu.DessinerDamier(61);
    etat.counters["T"] = d.jeu.TailleCase;
}
BENCHMARK(DessinerUneCase)->Unit(benchmark::kMicrosecond);

// The display part of every reset: size, layout, piles, the four sprites.
void PreparerAffichage(benchmark::State& etat) {
    JeuDessine d;
    for (auto _ : etat) d.jeu.PreparerAffichage();
}
BENCHMARK(PreparerAffichage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The square numbers need a Gui application; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
