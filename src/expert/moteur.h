#pragma once

// The expert: a search of its own on the draughts room's position, under either rule set. It
// knows nothing of the game object or of Qt; a position goes in, a move comes out, and the
// window's events are pumped through a callback while it thinks.

#include "rules/position.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Finales {
class Tables;
}

namespace Expert {

// The deepest search asked of the engine, in plies.
inline constexpr int ProfondeurMax = 64;
// The most threads one search takes.
inline constexpr int FilsMax = 64;

// When a search stops; all zero searches until Arreter, or to ProfondeurMax.
struct Limites {
    int profondeur = 0;                 // plies, 0 = no limit
    std::uint64_t noeuds = 0;           // 0 = no limit
    std::chrono::milliseconds temps{0}; // budget for this move, 0 = none
    bool livre = true;                  // the opening book may answer: a move, not an analysis
    // On a clock (expert/temps.h): the time aimed at, which the search stretches or shortens
    // by what it finds; temps is then the hard limit. 0: temps is the move's whole budget.
    std::chrono::milliseconds vise{0};
};

// What a finished depth found.
struct Rapport {
    int profondeur = 0;
    int score = 0; // hundredths of a man, from the side to move's view
    std::uint64_t noeuds = 0;
    std::chrono::milliseconds duree{0};
    std::vector<Dames::Coup> variante; // the principal variation, the move first
};

// The move to play; trouve is false only when no move is legal.
struct Resultat {
    Dames::Coup coup{};
    bool trouve = false;
    bool duLivre = false; // taken from the opening book, without a search
    Rapport dernier;
};

// A man is worth 100; a won position, Gain less the plies to the win.
inline constexpr int Gain = 30000;
inline constexpr int GainLointain = Gain - 1000;
constexpr bool EstGain(int score) { return score > GainLointain || score < -GainLointain; }
// A position won in the endgame tables, however far the win.
inline constexpr int GainDeTable = 20000;

class Etat;
struct Poids;
class Livre;

class Moteur {
public:
    explicit Moteur(std::size_t tailleTableMo = 64);
    ~Moteur();
    Moteur(const Moteur&) = delete;
    Moteur& operator=(const Moteur&) = delete;

    void Redimensionner(std::size_t tailleTableMo);
    // The weights of the learned evaluation under the official rules, those built into the
    // program unless told; null plays with the hand-written one. They must outlive the engine.
    void ChoisirPoids(const Poids* poids);
    // The endgame tables its search probes: those of the program (Finales::TablesCommunes)
    // unless told otherwise, none with nullptr.
    void UtiliserFinales(const Finales::Tables* tables);
    // The opening book it plays from under the official rules: the program's (LivreCommun)
    // unless told otherwise, none with nullptr.
    void UtiliserLivre(const Livre* livre);
    // The step of the ladder (expert/force.h) of the next searches, and the graine of its noise;
    // each search draws the next graine from it, so that a game replays with the same graine.
    void ChoisirForce(int numero, std::uint64_t graine);
    // The threads of the whole engine's next searches, one by default: the others help the
    // main one through the table they share, and its move is played. From 1 to FilsMax.
    void ChoisirFils(int nombre);
    // Forgets the table, the killers and the history.
    void NouvellePartie();
    // From any thread: Chercher returns within a few milliseconds with what it has. A stop
    // asked before Chercher begins is forgotten by its start.
    void Arreter();

    // historique: the positions of the game since the last capture or man move, oldest
    // first, the current one excluded, for repetition. compteRendu hears each finished depth;
    // pompe is called at least every few milliseconds of search (the window's events).
    Resultat Chercher(const Dames::Position& position, Dames::Regles regles,
                      std::span<const Dames::Position> historique, const Limites& limites,
                      const std::function<void(const Rapport&)>& compteRendu = {},
                      const std::function<void()>& pompe = {});

private:
    Limites Borner(const Limites& limites) const;

    std::unique_ptr<Etat> etat_;
    std::atomic<bool> arret_{false};
};

} // namespace Expert
