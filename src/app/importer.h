#pragma once

#include <string>
#include <vector>

// "quadrelle importer ...": a saved game made from a FEN or a PDN game. Returns the exit
// status.
int Importer(const std::vector<std::string>& arguments);
