#include "app/analyse.h"
#include "app/importer.h"
#include "app/module_qt.h"
#include "app/protocoles.h"

#include <fcntl.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

// A closed standard output must stay closed: a file opened later would otherwise take its
// number and receive the result. /dev/null, read-only, holds the place, so that writing the
// result still fails and is reported.
void TenirSortiesStandard() {
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1) ::open("/dev/null", O_RDONLY);
}

} // namespace

int main(int argc, char* argv[]) {
    TenirSortiesStandard();
    // Past a file-size limit a write fails and is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) return LancerModuleQt(EntreeFenetre, {argv[0]});
    if (arguments[0] == "analyse") return Analyser({arguments.begin() + 1, arguments.end()});
    if (arguments[0] == "importer") return Importer({arguments.begin() + 1, arguments.end()});
    if (arguments[0] == "hub") return CommandeHub({arguments.begin() + 1, arguments.end()});
    if (arguments[0] == "dxp") return CommandeDxp({arguments.begin() + 1, arguments.end()});
    if (arguments[0] == "exercices")
        return CommandeExercices({arguments.begin() + 1, arguments.end()});
    if (arguments[0] == "finales") return CommandeFinales({arguments.begin() + 1, arguments.end()});
    // A saved game to resume, as the file manager passes it.
    if (arguments.size() == 1 && !arguments[0].starts_with('-'))
        return LancerModuleQt(EntreeFenetre, {argv[0], arguments[0]});
    std::cerr << "Usage : quadrelle [PARTIE.dam]\n";
    return Analyser({});
}
