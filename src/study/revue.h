#pragma once

// The review of a game: the engine looks at every position of it, and each move is marked by
// the chance of winning it lost against the engine's best. No Qt, no game object: the window
// and the command line share it.

#include "expert/moteur.h"
#include "rules/pdn.h"
#include "study/chance.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Etude {

// One move of a game reviewed. Both scores are in hundredths of a man for the side that
// played the move: the best its position allowed, and what the move played left.
struct CoupRevu {
    Dames::Camp camp = Dames::Camp::Blanc;
    Dames::Coup coup{};
    std::string texte;
    int score = 0;
    int apres = 0;
    Marque marque = Marque::Aucune;
    // The chance of winning the move threw away, from 0 to 1: none for the engine's own move
    // or a forced one.
    double perte = 0.0;
    // The engine's move in that position, as players write it: the better one when marked.
    std::string meilleur;

    // The score after the move from White's side, as the evaluation graph shows it.
    int ApresPourLesBlancs() const { return camp == Dames::Camp::Blanc ? apres : -apres; }
};

// A review's budget: the same nodes for each position, one thread, so that a game gets the
// same marks on every machine and at any load, in the window as on the command line. About
// a sixth of a second a position on a desktop of 2024, ten seconds for a game of 60 moves.
inline constexpr std::uint64_t NoeudsParPosition = 1'000'000;
Expert::Limites LimitesDeRevue(std::uint64_t noeuds = NoeudsParPosition);

// What a side's moves earned: the count of each mark, and its accuracy from their average
// loss (study/chance.h); none for a side that made no move.
struct BilanCamp {
    int imprecisions = 0, erreurs = 0, gaffes = 0;
    std::optional<double> precision;
};
BilanCamp BilanDe(const std::vector<CoupRevu>& revus, Dames::Camp camp);

// The rules a game was played under: the official ones when each of its moves is theirs.
Dames::Regles ReglesDeLaPartie(const Dames::Partie& partie);

// One review at a time, of one game or of a file's games one after the other, each reviewed
// as if alone; Arreter, from any thread, ends it within a few milliseconds, and every review
// after.
class Revue {
public:
    // Heard after each position looked at: how many are done, of how many.
    using Progression = std::function<void(std::size_t faites, std::size_t total)>;

    // Each position searched within limites; nothing once stopped.
    std::optional<std::vector<CoupRevu>> Revoir(const Dames::Partie& partie,
                                                const Expert::Limites& limites,
                                                const Progression& progression = {});
    void Arreter();
    Revue();

private:
    struct Etape;
    void Preparer(const Dames::Partie& partie, const Expert::Limites& limites);
    std::vector<Etape> Valeurs(const Dames::Partie& partie, Dames::Regles regles,
                               const Expert::Limites& limites, const Progression& progression);

    // Sized for each game by Preparer: the engine's usual table would take longer to clear
    // than a short game to review.
    Expert::Moteur moteur_{1};
    std::size_t tailleTableMo_ = 1;
    bool servie_ = false;
    std::atomic<bool> arret_{false};
};

} // namespace Etude
