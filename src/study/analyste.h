#pragma once

// The analysis panel's engine: it thinks on the engine service's thread about the position it
// was last given, depth after depth, every move scored, and says so after each depth. It never
// waits for its caller, and its caller never waits for it but to stop it.

#include "study/valeur.h"

#include "expert/service.h"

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
    bool finie = false; // the deepest depth is done: nothing more will come
};

class Analyste {
public:
    // nouvelle is called from the engine service's thread after each depth: it may only pass
    // the word on. profondeurMax bounds each analysis, in plies after the move.
    Analyste(std::function<void()> nouvelle, int profondeurMax);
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
        Dames::Position position{};
        Dames::Regles regles = Dames::Regles::Officielles;
        std::vector<Dames::Position> historique;
    };

    void Approfondir(const Demande& demande, Expert::ServiceMoteur::Poste& poste);

    std::function<void()> nouvelle_;
    int profondeurMax_;
    mutable std::mutex verrou_;
    Analyse derniere_;
    // Last: it ends first, while what its work touches is still there.
    Expert::ServiceMoteur service_;
};

} // namespace Etude
