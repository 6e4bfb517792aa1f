#include "savegame/nom_fichier.h"

#include "savegame/partie_sauvegardee.h"

#include <filesystem>
#include <system_error>

bool FinitParDam(const std::string& chemin) {
    const std::string nom = chemin.substr(chemin.rfind('/') + 1);
    const std::size_t point = nom.rfind('.');
    if (point == std::string::npos) return false;
    std::string extension = nom.substr(point);
    for (char& c : extension)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return extension == Dam::Extension;
}

// A folder keeps its name, and the writer refuses it: the file beside it was not chosen.
std::string AvecExtensionDam(const std::string& chemin) {
    std::error_code erreur;
    if (FinitParDam(chemin) || std::filesystem::is_directory(chemin, erreur)) return chemin;
    return chemin + ".dam";
}
