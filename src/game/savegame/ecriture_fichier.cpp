#include "game/savegame/ecriture_fichier.h"

#include "game/savegame/erreur_systeme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace {

// A save names a folder as well as a file: when one is missing, say which.
std::string Raison(int erreur) {
    if (erreur == ENOENT || erreur == ENOTDIR)
        return QT_TRANSLATE_NOOP("Quadrelle", "Dossier introuvable");
    return RaisonSysteme(erreur);
}

// The file a path stands for: the target of a link, so that the link stays a link.
std::string Cible(const std::string& chemin) {
    struct stat lien {};
    if (::lstat(chemin.c_str(), &lien) != 0 || !S_ISLNK(lien.st_mode)) return chemin;
    char reel[PATH_MAX];
    return ::realpath(chemin.c_str(), reel) != nullptr ? std::string(reel) : chemin;
}

// A new file beside the target, which no other file has the name of; -1 on failure.
int CreerVoisin(const std::string& cible, std::string& nom) {
    static constexpr char Lettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device hasard;
    for (int essai = 0; essai < 100; ++essai) {
        nom = cible + ".";
        for (int k = 0; k < 6; ++k) nom += Lettres[hasard() % (sizeof Lettres - 1)];
        // The mode asked for goes through the user's umask, as for any new file.
        const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool ToutEcrire(int fd, const std::string& contenu) {
    std::size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + ecrits, contenu.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

std::string Dossier(const std::string& chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) return ".";
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

// Once renamed, the new name itself must reach the disk; a failure here loses nothing.
void SynchroniserDossier(const std::string& cible) {
    const int fd = ::open(Dossier(cible).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<std::string> EcrireEnEntier(const std::string& chemin, const std::string& contenu) {
    const std::string cible = Cible(chemin);
    struct stat ancien {};
    const bool existe = ::stat(cible.c_str(), &ancien) == 0;
    if (existe && !S_ISREG(ancien.st_mode)) return std::string(PasUnFichier);
    if (existe && ::faccessat(AT_FDCWD, cible.c_str(), W_OK, AT_EACCESS) != 0) return Raison(errno);

    std::string voisin;
    const int fd = CreerVoisin(cible, voisin);
    if (fd < 0) return Raison(errno);
    bool reussi = ToutEcrire(fd, contenu) &&
                  (!existe || ::fchmod(fd, ancien.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    int erreur = errno;
    if (::close(fd) != 0 && reussi) {
        reussi = false;
        erreur = errno;
    }
    if (reussi && ::rename(voisin.c_str(), cible.c_str()) != 0) {
        reussi = false;
        erreur = errno;
    }
    if (!reussi) {
        ::unlink(voisin.c_str());
        return Raison(erreur);
    }
    SynchroniserDossier(cible);
    return std::nullopt;
}
