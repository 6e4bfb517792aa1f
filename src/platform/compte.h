#pragma once

#include <string>

// The name of the system account the game runs under: its owner's full name when the account
// gives one, else its login; empty when the system knows neither.
std::string NomDuCompte();
