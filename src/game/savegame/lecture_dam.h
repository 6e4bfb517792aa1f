#pragma once

#include "game/savegame/partie_sauvegardee.h"

#include <string>
#include <variant>

// Either the game read and checked, or the reason why it cannot be played, in the window's
// language (French in the commands).
using ResultatLecture = std::variant<PartieSauvegardee, std::string>;

// Reads the text of a .dam file, in either layout, and checks every value the game relies on.
ResultatLecture LirePartie(const std::string& contenu);
// Reads the file at this path; only a regular file is opened.
ResultatLecture LireFichierPartie(const std::string& chemin);
