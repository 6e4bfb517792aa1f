/*
 * Reads a whole regular file into memory under a size limit. The path is checked before it is
 * opened and the open file again after, then its bytes are read in blocks. Every failure returns a
 * FichierLu with no contents, and Descripteur closes the file on each way out.
 */
#include "game/savegame/lecture_fichier.h"

#include "game/savegame/erreur_systeme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Closes the file whatever way the reading ends.
class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    // A copy would close the same descriptor a second time.
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    ~Descripteur() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

FichierLu Echec(std::string raison) { return {{}, std::move(raison)}; }
FichierLu TropGrand(std::uintmax_t taille) { return {{}, {}, true, taille}; }

} // namespace

FichierLu LireFichier(const std::string& chemin, std::uintmax_t tailleMax) {
    // The open itself never waits.
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) return Echec(RaisonSysteme(errno));
    if (!S_ISREG(etat.st_mode)) return Echec(PasUnFichier);
    // O_NONBLOCK matters if a pipe took the file's place since the stat: opening it to read would
    // otherwise wait for a writer.
    const Descripteur fichier(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fichier.fd() < 0) return Echec(RaisonSysteme(errno));
    // What was opened may not be what was looked at a moment before.
    if (::fstat(fichier.fd(), &etat) != 0) return Echec(RaisonSysteme(errno));
    if (!S_ISREG(etat.st_mode)) return Echec(PasUnFichier);
    const auto taille = static_cast<std::uintmax_t>(etat.st_size);
    if (taille > tailleMax) return TropGrand(taille);

    FichierLu lu;
    char tampon[4096];
    for (;;) {
        const ssize_t lus = ::read(fichier.fd(), tampon, sizeof tampon);
        // A signal interrupted the read before any byte came; it is simply tried again.
        if (lus < 0 && errno == EINTR) continue;
        if (lus < 0) return Echec(RaisonSysteme(errno));
        if (lus == 0) break;
        lu.contenu.append(tampon, static_cast<std::size_t>(lus));
        // The size was checked before reading, but the file may grow meanwhile, so the limit is
        // held here too.
        if (lu.contenu.size() > tailleMax) return TropGrand(lu.contenu.size());
    }
    return lu;
}
