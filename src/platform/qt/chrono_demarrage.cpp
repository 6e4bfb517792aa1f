#include "platform/qt/chrono_demarrage.h"

#include <QtGlobal>

#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Milliseconds since the kernel started this process (to the kernel's tick, 10 ms here).
double DepuisLeLancement() {
    std::ifstream stat("/proc/self/stat");
    std::string ligne;
    std::getline(stat, ligne);
    // The fields after the program's name, which may hold blanks, begin past its ')'.
    std::istringstream champs(ligne.substr(ligne.rfind(')') + 2));
    std::string champ;
    for (int i = 3; i <= 22 && champs >> champ; ++i) {}
    const double debut = std::stod(champ) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec maintenant{};
    clock_gettime(CLOCK_BOOTTIME, &maintenant);
    return static_cast<double>(maintenant.tv_sec) * 1000.0 +
           static_cast<double>(maintenant.tv_nsec) / 1e6 - debut;
}

} // namespace

void NoterPremierDessin() {
    static bool note = false;
    if (note || qEnvironmentVariableIsEmpty("QUADRELLE_CHRONO")) return;
    note = true;
    std::cerr << "Premier dessin du damier : " << static_cast<int>(DepuisLeLancement())
              << " ms après le lancement\n";
}

void NoterOuvertureSon(double millisecondes) {
    if (qEnvironmentVariableIsEmpty("QUADRELLE_CHRONO")) return;
    std::cerr << "Ouverture du son : " << millisecondes << " ms\n";
}
