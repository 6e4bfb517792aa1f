#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// Another program run without a shell, its input and output on pipes: lines written to it,
// lines read from it within a time limit.
class Programme {
public:
    // The program started with its arguments; else the French reason.
    static std::unique_ptr<Programme> Lancer(const std::string& chemin,
                                             const std::vector<std::string>& arguments,
                                             std::string& erreur);
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    bool Ecrire(const std::string& ligne);
    // The next line, or nothing when the program has closed its output or kept silent for
    // the whole delay.
    std::optional<std::string> Lire(std::chrono::milliseconds delai);

private:
    Programme(pid_t pid, int entree, int sortie) : pid_(pid), entree_(entree), sortie_(sortie) {}

    pid_t pid_;
    int entree_;
    int sortie_;
    std::string tampon_;
};
