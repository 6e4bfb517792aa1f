// What the sound costs the game: the window's creation opens the audio output and starts
// opening the music; the music's opening itself, which runs beside the window; one effect
// played, the way the game plays the knock of every step of a move.
// Choose the audio with SDL's driver, or a driver that does not exist for none at all:
//   SDL_AUDIODRIVER=dummy build/bench_son
#include "audio/musique.h"
#include "audio/twav.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// The game's own files, next to the program in the build tree.
std::string Donnee(const char* nom) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sons" / nom).string();
}

// What the window's creation pays: the two players made, the music's opening started.
void OuvertureALaCreationDeLaFenetre(benchmark::State& etat) {
    for (auto _ : etat) {
        std::optional<TWAVPlayer> effets;
        std::optional<TMediaPlayer> musique;
        effets.emplace();
        musique.emplace();
        musique->FileName = Donnee("Musique.mid");
        musique->Open();
        benchmark::DoNotOptimize(effets->WAVCapable);
        etat.PauseTiming();
        musique.reset();
        effets.reset();
        etat.ResumeTiming();
    }
}
BENCHMARK(OuvertureALaCreationDeLaFenetre)->Unit(benchmark::kMillisecond)->Iterations(5);

// The synthesiser and its soundfont, loaded on the music's own thread.
void OuvertureDeLaMusique(benchmark::State& etat) {
    TMediaPlayer musique;
    musique.FileName = Donnee("Musique.mid");
    bool jouee = true;
    for (auto _ : etat) {
        musique.Open();
        musique.Play();
        etat.PauseTiming();
        jouee = jouee && musique.Mode() == mpPlaying;
        musique.Close();
        etat.ResumeTiming();
    }
    etat.counters["jouee"] = jouee;
}
BENCHMARK(OuvertureDeLaMusique)->Unit(benchmark::kMillisecond)->Iterations(5);

void JouerUnEffet(benchmark::State& etat, const char* nom) {
    TWAVPlayer effets;
    effets.FileName = Donnee(nom);
    for (auto _ : etat) effets.Play();
    etat.counters["WAVCapable"] = effets.WAVCapable ? 1 : 0;
}
BENCHMARK_CAPTURE(JouerUnEffet, Ping, "Ping.wav")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JouerUnEffet, FichierAbsent, "Absent.wav")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
