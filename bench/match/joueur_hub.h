#pragma once

#include "match/joueurs.h"

// "hub:temps=MS:PROGRAMME" or "hub:profondeur=N:PROGRAMME": a program that speaks Hub, run
// as "PROGRAMME hub" (another build of this engine, to measure a change against it); it plays
// the official rules. The player, or the French reason.
std::variant<std::unique_ptr<Joueur>, std::string> CreerJoueurHub(const std::string& texte);
