#pragma once

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Apprentissage {

// What was read, or its refusal thrown, for Principal to print.
template <class Lu> Lu Ou(std::variant<Lu, std::string> lu) {
    if (auto* refus = std::get_if<std::string>(&lu)) throw std::runtime_error(*refus);
    return std::get<Lu>(std::move(lu));
}

// The main() of the expert's programs (self-play, trainer, match runner): lancer has the
// arguments after the program's name, and a refusal it throws is printed with status 1.
inline int Principal(int argc, char* argv[], int (*lancer)(const std::vector<std::string>&)) {
    try {
        return lancer({argv + 1, argv + argc});
    } catch (const std::exception& erreur) {
        std::cerr << erreur.what() << '\n';
        return 1;
    }
}

} // namespace Apprentissage
