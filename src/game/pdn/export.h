#pragma once

#include "game/feuille_match.h"
#include "rules/pdn.h"

#include <string>

// Who played the game exported, and when.
struct TJoueursPartie {
    std::string Joueur; // the name of the player's account; empty when unknown
    int Niveau = 1;     // the computer's, which names it
    bool JoueurNoir = false;
    std::string Date; // "2026.12.15"
    // The clock's cadence as PDN's TimeControl writes it, "300+2"; empty for no clock.
    std::string Cadence;
    // The classic computer's levels play the game's own rules, the expert the official ones.
    Dames::Regles Regles = Dames::Regles::Classiques;
};

// The game so far as its record holds it, with the tags that say where it was played, by
// whom and when; unfinished while it goes on.
Dames::Partie PartieExportee(const TFeuilleMatch& feuille, const TJoueursPartie& joueurs);

// Today's date in the local time, as PDN writes dates.
std::string DateDuJour();
