#pragma once

#include <string>
#include <vector>

// The expert for other programs: "quadrelle hub", which an analysis interface drives on
// standard input and output. It does not start Qt. Returns the exit status.
int CommandeHub(const std::vector<std::string>& arguments);
