#include "app/analyse.h"

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "analyse")
        return Analyser({arguments.begin() + 1, arguments.end()});
    // Without a window yet, the program offers its command-line mode.
    const int statut = Analyser({});
    return arguments.empty() ? 0 : statut;
}
