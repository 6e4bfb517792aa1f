#pragma once

// The ladder of the expert's strengths: from a beginner's opponent to the whole engine. A
// lower step searches fewer nodes, judges more plainly, blurs its judgement with a repeatable
// noise (so that it picks among near-best moves) and, at the bottom, follows the captures
// beyond its horizon only a few plies: it still plays sensible moves, only shallower ones.

#include "rules/position.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Expert {

struct Poids;

// How a step judges a quiet position.
enum class Jugement { Appris, ALaMain, Materiel };

struct Force {
    const char* nom;
    std::uint64_t noeuds; // a move's budget, 0 = the time alone
    int profondeur;       // plies, 0 = no limit
    Jugement jugement;
    int bruit;  // the noise's reach, in hundredths of a man either way; 0 = none
    int prises; // plies of captures followed past the horizon, 0 = all
};

inline constexpr int NbForces = 11;
// The whole engine, as it plays without the ladder.
inline constexpr int ForceComplete = NbForces;

// Step 1..NbForces.
const Force& ForceDe(int numero);
// A step written in decimal, 1..NbForces, nothing else.
std::optional<int> LireForce(std::string_view texte);
// Why a text is no step, in French.
std::string RefusForce(std::string_view texte);

// What a step changes in the search itself, with the graine of its noise.
struct Affaiblissement {
    Jugement jugement = Jugement::Appris;
    int bruit = 0;
    int prises = 0;
    std::uint64_t graine = 0;

    bool Actif() const { return jugement != Jugement::Appris || bruit > 0 || prises > 0; }
};

Affaiblissement AffaiblissementDe(int numero, std::uint64_t graine);

// Men and kings, and the men's advance: the plainest judgement that still plays forward.
int EvaluerMateriel(const Dames::Position& position);
// A quiet position's worth under a step: its judgement, then its noise, the same for the
// same position and graine so that the search agrees with itself.
int EvaluerAffaibli(const Dames::Position& position, const Affaiblissement& affaiblissement,
                    const Poids* poids);

} // namespace Expert
