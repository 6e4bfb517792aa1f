#pragma once

#include "expert/force.h"
#include "game/feuille_match.h"
#include "game/pdn/import.h"
#include "rules/pdn.h"

#include <optional>
#include <string>

// Who played the game exported, and when.
struct TJoueursPartie {
    std::string Joueur;                // the name of the player's account; empty when unknown
    int Niveau = 1;                    // the computer's, which names it
    int Force = Expert::ForceComplete; // the expert's step, which names it at the expert level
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

// The game as its export writes it. A game imported whose moves the record still begins with
// keeps all it was read with (its tags, comments, variations and annotations), the moves
// played since following its own, which then leave it unfinished; any other game is written
// as PartieExportee makes it.
Dames::PartiePdn PdnExporte(const TFeuilleMatch& feuille, const TJoueursPartie& joueurs,
                            const std::optional<TPartieImportee>& importee);

// Today's date in the local time, as PDN writes dates.
std::string DateDuJour();
