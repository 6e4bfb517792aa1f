#include "app/module_qt.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

namespace {

// Next to the program in the build tree; where the installation puts it otherwise.
std::filesystem::path CheminModule() {
    std::error_code erreur;
    const std::filesystem::path dossier =
        std::filesystem::read_symlink("/proc/self/exe", erreur).parent_path();
    const std::filesystem::path voisin = dossier / NomModuleQt;
    if (std::filesystem::exists(voisin, erreur)) return voisin;
    return (dossier / QUADRELLE_MODULE_RELATIF / NomModuleQt).lexically_normal();
}

} // namespace

int LancerModuleQt(const char* entree, const std::vector<std::string>& arguments) {
    const std::filesystem::path chemin = CheminModule();
    void* module = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* fonction = module != nullptr ? ::dlsym(module, entree) : nullptr;
    if (fonction == nullptr) {
        std::cerr << "Impossible de charger « " << chemin.string() << " » : " << ::dlerror()
                  << '\n';
        return 1;
    }
    return reinterpret_cast<EntreeModuleQt*>(fonction)(arguments);
}
