#pragma once

#include <string>
#include <vector>

// The expert for other programs: "quadrelle hub" (an analysis interface drives it on standard
// input and output) and "quadrelle dxp" (matches over TCP). Neither starts Qt. Returns the
// exit status.
int CommandeHub(const std::vector<std::string>& arguments);
int CommandeDxp(const std::vector<std::string>& arguments);

// "quadrelle finales --generer N": the endgame tables of up to N pieces, made here.
int CommandeFinales(const std::vector<std::string>& arguments);

// "quadrelle exercices liste|depuis PARTIES.pdn": the exercises of the program's collection,
// or those found in some games.
int CommandeExercices(const std::vector<std::string>& arguments);
