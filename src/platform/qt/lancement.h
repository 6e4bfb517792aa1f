#pragma once

#include <string>

// Runs the game in its window until the player quits, on the game saved in `partie` when it
// names one; returns the program's exit status.
int LancerFenetre(const char* programme, const std::string& partie);
