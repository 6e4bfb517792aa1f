#include "support/fichiers.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

DossierTemporaire::DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "quadrelle-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp: " + modele);
    chemin = modele;
}

DossierTemporaire::~DossierTemporaire() {
    // A test may have left a folder closed to writing.
    std::error_code erreur;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(chemin, erreur))
        if (entree.is_directory(erreur))
            std::filesystem::permissions(entree.path(),
                                         std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add,
                                         erreur);
    std::filesystem::permissions(
        chemin, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, erreur);
    std::filesystem::remove_all(chemin, erreur);
}

std::string DossierTemporaire::Contenu() const {
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(chemin))
        noms.insert(entree.path().filename().string());
    std::string liste;
    for (const auto& nom : noms) liste += (liste.empty() ? "" : " ") + nom;
    return liste;
}

std::string VariableDeTest(const char* nom) {
    const char* valeur = std::getenv(nom);
    if (valeur == nullptr || *valeur == '\0')
        throw std::runtime_error(std::string(nom) +
                                 " is not set: run the tests through ctest, which sets it");
    return valeur;
}

std::string Fixture(const std::string& nom) {
    return VariableDeTest("QUADRELLE_FIXTURES") + "/" + nom;
}

std::string LireOctets(const std::string& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    std::stringstream octets;
    octets << flux.rdbuf();
    return octets.str();
}

void EcrireOctets(const std::string& chemin, const std::string& octets) {
    std::ofstream(chemin, std::ios::binary) << octets;
}

namespace {

// Root reads and writes through any permission by these two capabilities of its own.
bool PassePartout(bool garder) {
    __user_cap_header_struct tete{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct donnees[2]{};
    if (::syscall(SYS_capget, &tete, donnees) != 0) return false;
    const unsigned bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    if (garder) donnees[0].effective |= bits & donnees[0].permitted;
    else donnees[0].effective &= ~bits;
    return ::syscall(SYS_capset, &tete, donnees) == 0;
}

} // namespace

SansPassePartout::SansPassePartout() {
    if (::geteuid() == 0) retire_ = PassePartout(false);
}

SansPassePartout::~SansPassePartout() {
    if (retire_) PassePartout(true);
}

bool SansPassePartout::PermissionsAppliquees() const { return ::geteuid() != 0 || retire_; }
