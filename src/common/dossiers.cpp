/*
 * Works out data folders from the running binary's own path and from the environment, without
 * checking that they exist.
 */
#include "common/dossiers.h"

#include <cstdlib>
#include <system_error>

namespace Commun {

std::vector<std::filesystem::path> DossiersDuProgramme() {
    std::error_code erreur;
    const auto programme = std::filesystem::read_symlink("/proc/self/exe", erreur).parent_path();
    // Normalising works on the text alone: a binary in /usr/bin gives /usr/share/quadrelle.
    return {programme, (programme / "../share/quadrelle").lexically_normal()};
}

std::filesystem::path DossierUtilisateur() {
    const char* donnees = std::getenv("XDG_DATA_HOME");
    // A variable set but empty counts as unset.
    if (donnees && *donnees) return std::filesystem::path(donnees) / "quadrelle";
    const char* maison = std::getenv("HOME");
    return std::filesystem::path(maison ? maison : ".") / ".local/share/quadrelle";
}

} // namespace Commun
