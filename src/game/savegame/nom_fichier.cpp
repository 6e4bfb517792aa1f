/*
 * Compares and completes the extension of file names. AvecExtension adds one only when FinitPar
 * does not find it, so a name already ending in ".DAM" is not given a second ".dam".
 */
#include "game/savegame/nom_fichier.h"

#include "game/savegame/partie_sauvegardee.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

char EnCapitale(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

bool FinitPar(const std::string& chemin, std::string_view extension) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0: the whole path is the name. A dot
    // in a folder's name is thus ignored.
    const std::string nom = chemin.substr(chemin.rfind('/') + 1);
    const std::size_t point = nom.rfind('.');
    if (point == std::string::npos) return false;
    const std::string_view fin = std::string_view(nom).substr(point);
    return std::equal(
        fin.begin(), fin.end(), extension.begin(), extension.end(), [](char a, char b) {
            return EnCapitale(a) == EnCapitale(b);
        });
}

bool FinitParDam(const std::string& chemin) { return FinitPar(chemin, Dam::Extension); }

// A folder keeps its name, and the writer refuses it: the file beside it was not chosen.
std::string AvecExtension(const std::string& chemin, std::string_view extension) {
    std::error_code erreur;
    // With the error code given, is_directory answers false instead of throwing when the path does
    // not exist.
    if (FinitPar(chemin, extension) || std::filesystem::is_directory(chemin, erreur)) return chemin;
    return chemin + std::string(extension);
}

std::string AvecExtensionDam(const std::string& chemin) { return AvecExtension(chemin, ".dam"); }
