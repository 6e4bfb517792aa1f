#pragma once

// Runs the game in its window until the player quits; returns the program's exit status.
int LancerFenetre(int argc, char* argv[]);
