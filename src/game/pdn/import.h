#pragma once

#include "game/savegame/partie_sauvegardee.h"
#include "rules/pdn.h"

#include <cstdint>
#include <string>

// The effort of replaying the game the player imports, in the window's thread: a tenth of a
// second at most of following captures, where the games played ask ten thousand times less.
inline constexpr std::uint64_t EffortDImport = 2'000'000;

// How a game written by the game names the computer, with its level: "Quadrelle niveau 2", or
// "Quadrelle level 2" from the English window; the expert with its step, "Quadrelle expert
// (Maître)".
std::string NomOrdinateur(int niveau, int force);

// A game imported as it was read, and as it was played out.
struct TPartieImportee {
    Dames::PartiePdn Lue;
    Dames::Partie Jouee;
};

// A saved game of the game's final position, the player's turn beginning: the player takes
// the side to move, the piles hold what each side lacks of twenty pieces (a king counting
// two), and the level is the one of the computer named in the game, 1 when none is.
PartieSauvegardee PartieImportee(const Dames::Partie& partie);

// How a game of a file is named in a list to choose from: its number from 1, its players,
// its event and its result, "3. Dupont – Durand, Championnat, 2-0"; "?" for a tag missing.
std::string TitrePartie(std::size_t numero, const Dames::PartiePdn& partie);

// What the panel beside the board says of an imported game: its players, then its event and
// its result, "Dupont – Durand" and "Championnat, 2-0"; nothing for a game without any of them.
std::string EnteteDePartie(const Dames::Partie& partie);
