#pragma once

#include <string>
#include <vector>

// The window and the picture of a board need Qt, whose libraries take longer to load than
// any other command takes to run: they live in a module of their own, loaded only for them.
// Each entry of the module is a function of this type, given the program's own name and
// the arguments after it, and returns the exit status.
using EntreeModuleQt = int(const std::vector<std::string>& arguments);
inline constexpr const char* EntreeFenetre = "QuadrelleFenetre";
inline constexpr const char* EntreeImage = "QuadrelleImage";
inline constexpr const char* NomModuleQt = "quadrelle_qt.so";

// Loads the module and runs one of its entries; a module that cannot be loaded is refused
// with the reason, and status 1.
int LancerModuleQt(const char* entree, const std::vector<std::string>& arguments);
