#pragma once

// The analysis panel's engine: it thinks on the engine service's thread about the position it
// was last given, depth after depth, every move scored, and says so after each depth. It never
// waits for its caller, and its caller never waits for it but to stop it.

#include "study/valeur.h"

#include "expert/service.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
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
    bool finie = false;     // the deepest depth is done, or the time is up: nothing more will come
    bool aLaLimite = false; // finished by its depth or its time, not for want of moves
};

// How far an analysis goes: to a depth in plies after the move, and within a time once its
// first depth is done; 0, no time limit. Expert::ProfondeurMax with no time is no limit.
struct LimitesAnalyse {
    int profondeur = 30;
    std::chrono::milliseconds temps{0};
    bool operator==(const LimitesAnalyse&) const = default;
};

class Analyste {
public:
    // nouvelle is called from the engine service's thread after each depth: it may only pass
    // the word on. limites bound each analysis until Limiter changes them.
    Analyste(std::function<void()> nouvelle, LimitesAnalyse limites);
    Analyste(const Analyste&) = delete;
    Analyste& operator=(const Analyste&) = delete;

    // Drops the analysis under way for this position; returns its number.
    std::uint64_t Analyser(const Dames::Position& position, Dames::Regles regles,
                           std::vector<Dames::Position> historique);
    // Drops the analysis under way, and waits for nothing.
    void Suspendre();
    // For the analyses asked from now on.
    void Limiter(LimitesAnalyse limites);
    // The threads of the engine's searches, from 1 to Expert::FilsMax.
    void ChoisirFils(int fils);
    Analyse Derniere() const;

private:
    struct Demande {
        Dames::Position position{};
        Dames::Regles regles = Dames::Regles::Officielles;
        std::vector<Dames::Position> historique;
        LimitesAnalyse limites;
    };

    void Approfondir(const Demande& demande, Expert::ServiceMoteur::Poste& poste);

    std::function<void()> nouvelle_;
    LimitesAnalyse limites_; // the window's thread's alone
    mutable std::mutex verrou_;
    Analyse derniere_;
    // Last: it ends first, while what its work touches is still there.
    Expert::ServiceMoteur service_;
};

} // namespace Etude
