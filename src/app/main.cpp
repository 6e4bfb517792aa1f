#include "app/analyse.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "analyse")
        return Analyser({arguments.begin() + 1, arguments.end()});
    std::cerr << "Usage : quadrelle analyse COMMANDE ...\n";
    return arguments.empty() ? 0 : 1;
}
