#include "app/analyse.h"
#include "platform/qt/lancement.h"

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) return LancerFenetre(argc, argv);
    if (arguments[0] == "analyse") return Analyser({arguments.begin() + 1, arguments.end()});
    return Analyser({});
}
