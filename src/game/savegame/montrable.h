#pragma once

#include <cstddef>
#include <string>

// Outside text (a line of a file, a file's name) as a message may quote it: every control
// character becomes '?', and a text longer than longueurMax bytes is cut, with "…" after it.
std::string TexteMontrable(const std::string& utf8, std::size_t longueurMax);
