#pragma once

#include "game/savegame/partie_sauvegardee.h"

#include <string>

// The bytes of a .dam file in the current layout: 107 lines of Windows-1252 text, each
// ended by CR LF.
std::string TexteDam(const PartieSauvegardee& partie);
