#pragma once

#include <cstdint>
#include <string>

// Ending starts for the match runner, where the endgame tables matter: from the expert's games
// against itself, one quiet position of 6 to 9 pieces a game that a deeper search finds
// undecided. Prints `nombre` FENs, one a line; the same graine gives the same file.
int GenererFinales(int nombre, std::uint32_t graine, const std::string& ouvertures);
