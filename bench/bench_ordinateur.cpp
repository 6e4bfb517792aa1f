#include "game/feuille_damier.h"
#include "game/savegame/lecture_dam.h"
#include "platform/headless/plateforme_sans_ecran.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

namespace {

// The game whose search is watched: every heap allocation made while it is in trial mode is
// counted, except those of the platform's own handling of messages (the window system's).
const TFeuilleDamier* jeuObserve = nullptr;
bool dansLaPlateforme = false;
long long allocationsEnSimulation = 0;

using Horloge = std::chrono::steady_clock;

// A headless platform that notes the longest time between two passes of the event loop.
class PlateformeChronometree : public PlateformeSansEcran {
public:
    Horloge::time_point dernier{};
    Horloge::duration ecartMax{};

    void Noter() {
        const auto maintenant = Horloge::now();
        ecartMax = std::max(ecartMax, maintenant - dernier);
        dernier = maintenant;
    }
    void TraiterMessages() override {
        Noter();
        dansLaPlateforme = true;
        PlateformeSansEcran::TraiterMessages();
        dansLaPlateforme = false;
    }
};

PartieSauvegardee Fixture(const char* nom) {
    const auto chemin =
        std::filesystem::path(__FILE__).parent_path() / ".." / "tests" / "fixtures" / nom;
    auto lu = LireFichierPartie(chemin.string());
    if (auto* raison = std::get_if<std::string>(&lu)) {
        std::fprintf(stderr, "%s : %s\n", chemin.c_str(), raison->c_str());
        std::exit(1);
    }
    return std::get<PartieSauvegardee>(lu);
}

PartieSauvegardee Depart() {
    PlateformeSansEcran plateforme;
    TFeuilleDamier jeu(plateforme);
    jeu.PoserPositionDepart();
    PartieSauvegardee partie;
    partie.Plateau = jeu.Plateau;
    return partie;
}

// A fingerprint (FNV-1a) of the values the search gave every move: a change of speed that
// changes a value, hence perhaps a choice, shows at once as a new fingerprint.
std::string EmpreinteNotes(const TFeuilleDamier& jeu) {
    std::uint32_t empreinte = 2166136261u;
    for (int carre = PremiereCase; carre <= DerniereCase; ++carre)
        for (int direction = 1; direction <= 4; ++direction) {
            empreinte ^= static_cast<std::uint32_t>(jeu.NotesCoups[carre][direction]);
            empreinte *= 16777619u;
        }
    char texte[24];
    std::snprintf(texte, sizeof texte, "notes=%08x", empreinte);
    return texte;
}

// One level-3 computer's turn at the fast speed, headless, from the same position each time.
// A huge AppelsEntrePompes switches the message pump off, to measure what it costs.
void TourNiveau3(benchmark::State& etat, const PartieSauvegardee& partie, bool pompe) {
    PlateformeChronometree plateforme;
    TFeuilleDamier jeu(plateforme);
    if (!pompe) jeu.AppelsEntrePompes = INT_MAX;
    jeuObserve = &jeu;
    allocationsEnSimulation = 0;
    long long tours = 0;
    Horloge::duration ecartMax{};
    for (auto _ : etat) {
        jeu.Plateau = partie.Plateau;
        jeu.TasJoueur = partie.TasJoueur;
        jeu.TasOrdi = partie.TasOrdi;
        jeu.Niveau = 3;
        jeu.Vitesse = 0;
        plateforme.casesDessinees.clear();
        plateforme.sons.clear();
        plateforme.ecartMax = {};
        plateforme.dernier = Horloge::now();
        jeu.TourOrdinateur();
        plateforme.Noter();
        ecartMax = std::max(ecartMax, plateforme.ecartMax);
        ++tours;
    }
    jeuObserve = nullptr;
    etat.SetLabel(EmpreinteNotes(jeu));
    etat.counters["allocations_recherche"] = static_cast<double>(allocationsEnSimulation);
    etat.counters["pompes_par_tour"] =
        static_cast<double>(plateforme.pompes) / static_cast<double>(tours);
    etat.counters["ecart_max_ms"] = std::chrono::duration<double, std::milli>(ecartMax).count();
}

void TourDepart(benchmark::State& etat) { TourNiveau3(etat, Depart(), true); }
void TourDepartSansPompe(benchmark::State& etat) { TourNiveau3(etat, Depart(), false); }
void TourMilieu(benchmark::State& etat) { TourNiveau3(etat, Fixture("milieu.dam"), true); }
void TourMilieuSansPompe(benchmark::State& etat) {
    TourNiveau3(etat, Fixture("milieu.dam"), false);
}
// Kings of both sides with room to run: their captures weigh in the values.
void TourDames(benchmark::State& etat) { TourNiveau3(etat, Fixture("milieu_dessin.dam"), true); }
void TourDamesSansPompe(benchmark::State& etat) {
    TourNiveau3(etat, Fixture("milieu_dessin.dam"), false);
}

BENCHMARK(TourDepart)->Unit(benchmark::kMillisecond);
BENCHMARK(TourDepartSansPompe)->Unit(benchmark::kMillisecond);
BENCHMARK(TourMilieu)->Unit(benchmark::kMillisecond);
BENCHMARK(TourMilieuSansPompe)->Unit(benchmark::kMillisecond);
BENCHMARK(TourDames)->Unit(benchmark::kMillisecond);
BENCHMARK(TourDamesSansPompe)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t taille) {
    if (jeuObserve && jeuObserve->Simulation && !dansLaPlateforme) ++allocationsEnSimulation;
    if (void* p = std::malloc(taille ? taille : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
