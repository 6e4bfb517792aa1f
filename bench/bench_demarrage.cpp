#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path Dossier() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The program next to this benchmark, or the one QUADRELLE_EXE names (another build's, to
// compare).
std::string Programme() {
    if (const char* autre = std::getenv("QUADRELLE_EXE")) return autre;
    return Dossier() / "quadrelle";
}

// The build names this file from the build's folder, where the benchmark is.
std::string Fixture(const char* nom) {
    return Dossier() / std::filesystem::path(__FILE__).parent_path() / ".." / "tests" / "fixtures" /
           nom;
}

// One run of the program, from its launch to its exit, its output thrown away; false when it
// failed.
bool Lancer(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t enfant = 0;
    const int erreur = posix_spawn(&enfant, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int statut = 0;
    return erreur == 0 && waitpid(enfant, &statut, 0) == enfant && WIFEXITED(statut) &&
           WEXITSTATUS(statut) == 0;
}

// What an analysis that draws nothing costs from the program's start: the FEN line, the
// player's captures, the computer's level-3 turn; then the board's picture, which loads Qt.
void Analyse(benchmark::State& etat, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {Programme(), "analyse"});
    for (auto _ : etat)
        if (!Lancer(arguments)) etat.SkipWithError(("échec de " + arguments[0]).c_str());
}
BENCHMARK_CAPTURE(Analyse, fen, {"fen", Fixture("milieu.dam")})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Analyse, prises, {"prises", Fixture("milieu.dam")})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Analyse, ordi, {"ordi", Fixture("milieu.dam")})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Analyse, image,
                  {"image",
                   Fixture("milieu.dam"),
                   std::filesystem::temp_directory_path() / "bench_demarrage.png"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
