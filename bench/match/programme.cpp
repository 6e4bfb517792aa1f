#include "match/programme.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::unique_ptr<Programme> Programme::Lancer(const std::string& chemin,
                                             const std::vector<std::string>& arguments,
                                             std::string& erreur) {
    // A program that dies must not take the match with it on the next write.
    std::signal(SIGPIPE, SIG_IGN);
    int versLui[2], deLui[2];
    if (pipe(versLui) != 0) {
        erreur = std::strerror(errno);
        return nullptr;
    }
    if (pipe(deLui) != 0) {
        erreur = std::strerror(errno);
        close(versLui[0]);
        close(versLui[1]);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, versLui[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, deLui[1], STDOUT_FILENO);
    for (int fd : {versLui[0], versLui[1], deLui[0], deLui[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char*> argv{const_cast<char*>(chemin.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int echec = posix_spawn(&pid, chemin.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(versLui[0]);
    close(deLui[1]);
    if (echec != 0) {
        erreur = "« " + chemin + " » ne démarre pas : " + std::strerror(echec);
        close(versLui[1]);
        close(deLui[0]);
        return nullptr;
    }
    return std::unique_ptr<Programme>(new Programme(pid, versLui[1], deLui[0]));
}

// Closing its input ends a well-behaved program; one that stays is ended.
Programme::~Programme() {
    close(entree_);
    close(sortie_);
    for (int essai = 0; essai < 100; ++essai) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        usleep(10'000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

bool Programme::Ecrire(const std::string& ligne) {
    const std::string texte = ligne + '\n';
    for (std::size_t ecrit = 0; ecrit < texte.size();) {
        const ssize_t n = write(entree_, texte.data() + ecrit, texte.size() - ecrit);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        ecrit += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> Programme::Lire(std::chrono::milliseconds delai) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    for (;;) {
        if (const auto saut = tampon_.find('\n'); saut != std::string::npos) {
            std::string ligne = tampon_.substr(0, saut);
            tampon_.erase(0, saut + 1);
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            return ligne;
        }
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
            fin - std::chrono::steady_clock::now());
        if (reste.count() <= 0) return std::nullopt;
        pollfd attente{sortie_, POLLIN, 0};
        const int pret = poll(&attente, 1, static_cast<int>(reste.count()));
        if (pret < 0 && errno == EINTR) continue;
        if (pret <= 0) return std::nullopt;
        char bloc[4096];
        const ssize_t n = read(sortie_, bloc, sizeof bloc);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        tampon_.append(bloc, static_cast<std::size_t>(n));
    }
}
