// What the book's generator shares between its two phases: its settings, a position's line,
// the journal a stopped run goes on from, and the work of a row shared among threads.
#pragma once

#include "expert/livre.h"
#include "expert/moteur.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Livres {

// By default, the book of resources/livre.
struct Reglages {
    int plies = 6;
    int profondeur = 17;
    int marge = 15;
    int largeur = 3;
    int fils = 3;
    int tri = 11;       // 0: every move searched deep
    int candidats = 4;  // after the sort, the moves searched deep
    int prolonger = 20; // the plies the lines the engine meets are followed to
    // Thousands of nodes of the engine's longest reply, the others 10 and 100 times fewer.
    int noeuds = 4000;
    std::string journal;

    // What a position's line depends on: a journal made otherwise is not taken up.
    std::string Entete() const;
};

using Note = Expert::Livre::Choix;

// "FEN COUP SCORE [COUP SCORE ...]".
std::string Ligne(const Dames::Position& position, const std::vector<Note>& notes);

// Writes each position to the journal as it is done, its header first in a new journal; the
// positions of an earlier run, read back, are not searched again.
class Journal {
public:
    explicit Journal(const Reglages& reglages);
    const std::vector<Note>* Trouver(const std::string& fen) const;
    void Ecrire(const Dames::Position& position, const std::vector<Note>& notes);

private:
    std::map<std::string, std::vector<Note>> faites_;
    std::ofstream fichier_;
    std::mutex verrou_;
};

// travail(k, moteur) for k in [0, nombre), on `fils` threads, each with its engine without a
// book; the progress on standard error.
template <class Travail> void EnParallele(std::size_t nombre, int fils, Travail travail) {
    std::atomic<std::size_t> suivante{0}, faites{0};
    auto boucle = [&] {
        Expert::Moteur moteur(32);
        moteur.UtiliserLivre(nullptr);
        for (std::size_t k; (k = suivante++) < nombre;) {
            travail(k, moteur);
            std::fprintf(stderr, "\r  %zu/%zu positions   ", ++faites, nombre);
        }
    };
    std::vector<std::jthread> threads;
    for (int f = 0; f < fils; ++f) threads.emplace_back(boucle);
}

} // namespace Livres
