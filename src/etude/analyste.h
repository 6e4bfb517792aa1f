#pragma once

// The analysis panel's engine: it thinks in a thread of its own about the position it was
// last given, depth after depth, every move scored, and says so after each depth. It never
// waits for its caller, and its caller never waits for it but to stop it.

#include "etude/valeur.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Etude {

// One legal move and what it is worth to the side that plays it, with the line it begins.
struct CoupAnalyse {
    Dames::Coup coup{};
    int score = 0;
    std::vector<Dames::Coup> variante; // the move first
};

// What the analyst has found of a position: every move at the depth last finished, best
// first; no move yet before the first depth, and none in a position without one.
struct Analyse {
    std::uint64_t demande = 0; // which of the positions given, counted from 1
    Dames::Position position{};
    Dames::Regles regles = Dames::Regles::Officielles;
    int profondeur = 0;
    std::vector<CoupAnalyse> coups;
    bool finie = false; // the deepest depth is done: nothing more will come
};

class Analyste {
public:
    // nouvelle is called from the analyst's thread after each depth: it may only pass the
    // word on. profondeurMax bounds each analysis, in plies after the move.
    Analyste(std::function<void()> nouvelle, int profondeurMax);
    ~Analyste();
    Analyste(const Analyste&) = delete;
    Analyste& operator=(const Analyste&) = delete;

    // Drops the analysis under way for this position; returns its number.
    std::uint64_t Analyser(const Dames::Position& position, Dames::Regles regles,
                           std::vector<Dames::Position> historique);
    // Drops the analysis under way, and waits for nothing.
    void Suspendre();
    Analyse Derniere() const;

private:
    struct Demande {
        std::uint64_t numero = 0;
        Dames::Position position{};
        Dames::Regles regles = Dames::Regles::Officielles;
        std::vector<Dames::Position> historique;
    };

    void Boucle();
    void Approfondir(const Demande& demande);
    bool Perimee(std::uint64_t numero) const { return numero != numero_.load(); }

    std::function<void()> nouvelle_;
    int profondeurMax_;
    void ArreterMoteur();

    // Made in the thread: filling its table takes the window's thread milliseconds.
    std::unique_ptr<Expert::Moteur> moteur_;
    std::atomic<Expert::Moteur*> enMarche_ = nullptr;
    mutable std::mutex verrou_;
    std::condition_variable reveil_;
    std::optional<Demande> attente_;
    std::atomic<std::uint64_t> numero_ = 0;
    bool fin_ = false;
    Analyse derniere_;
    std::thread fil_;
};

} // namespace Etude
