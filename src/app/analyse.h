#pragma once

#include <string>
#include <vector>

// The command-line mode: "quadrelle analyse ...". Returns the exit status.
int Analyser(const std::vector<std::string>& arguments);
