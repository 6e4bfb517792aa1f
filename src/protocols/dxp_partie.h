#pragma once

// One game of DamExchange, from the request accepted to the exchange of game ends: our moves
// searched on our clock, the other side's read and checked. Whatever goes wrong on the line
// ends the game, never the program.

#include "expert/moteur.h"
#include "protocols/liaison.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Protocoles {

// Each side's clock: so many hundredths of a minute for so many moves, and again for the next
// as many.
struct Cadence {
    int centiemes = 0;
    int coups = 0;
};

struct ReglagesPartie {
    Dames::Position depart = Dames::PositionDeDepart();
    Dames::Camp nous = Dames::Camp::Blanc;
    Cadence cadence;
    // The longest wait for the other side's message; by default its clock and a margin.
    std::optional<Millisecondes> delai;
    // Our game end says that no other game follows.
    bool derniere = false;
};

enum class Issue { Inconnue, GainBlancs, GainNoirs, Nulle };

struct PartieDxp {
    Dames::Position depart;
    std::vector<Dames::Coup> coups;
    Issue issue = Issue::Inconnue;
    std::string pourquoi;       // how it ended, in French
    bool liaisonPerdue = false; // nothing more can be said on the line
    bool encore = true;         // the other side welcomes another game
};

// Where the events of a match are told, one French line each.
using Journal = std::function<void(const std::string&)>;

PartieDxp JouerPartieDxp(Liaison& liaison, Expert::Moteur& moteur, const ReglagesPartie& reglages,
                         const Journal& journal);

// The result as PDN writes it: "2-0", "0-2", "1-1" or "*".
std::string ResultatPdn(Issue issue);

} // namespace Protocoles
