#include "endgames/fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Finales {

namespace {

constexpr char Marque[8] = {'Q', 'U', 'A', 'D', 'F', 'I', 'N', '\n'};
constexpr std::size_t TailleEntete = 40;
constexpr std::size_t OctetsParBloc = PositionsParBloc / 4;

void Poser(std::string& octets, std::uint64_t valeur, int taille) {
    for (int k = 0; k < taille; ++k) octets += static_cast<char>((valeur >> (8 * k)) & 0xFF);
}

std::uint64_t Prendre(const std::uint8_t* octets, int taille) {
    std::uint64_t valeur = 0;
    for (int k = taille - 1; k >= 0; --k) valeur = (valeur << 8) | octets[k];
    return valeur;
}

std::uint32_t Crc(const void* octets, std::size_t taille) {
    return static_cast<std::uint32_t>(
        crc32(0, static_cast<const Bytef*>(octets), static_cast<uInt>(taille)));
}

std::uint32_t NombreDeBlocs(std::uint64_t positions) {
    return static_cast<std::uint32_t>((positions + PositionsParBloc - 1) / PositionsParBloc);
}

std::string Compresser(const std::uint8_t* octets, std::size_t taille) {
    uLongf place = compressBound(static_cast<uLong>(taille));
    std::string sortie(place, '\0');
    compress2(reinterpret_cast<Bytef*>(sortie.data()),
              &place,
              octets,
              static_cast<uLong>(taille),
              Z_BEST_COMPRESSION);
    sortie.resize(place);
    return sortie;
}

} // namespace

std::string EcrireTable(const Valeurs& valeurs, const std::filesystem::path& chemin) {
    const std::uint32_t blocs = NombreDeBlocs(valeurs.Taille());
    std::string index, donnees;
    std::vector<std::uint32_t> crcs;
    for (std::uint32_t b = 0; b < blocs; ++b) {
        const std::size_t debut = std::size_t{b} * OctetsParBloc;
        const std::size_t taille = std::min(OctetsParBloc, valeurs.Octets().size() - debut);
        Poser(index, donnees.size(), 8);
        const std::string bloc = Compresser(valeurs.Octets().data() + debut, taille);
        crcs.push_back(Crc(bloc.data(), bloc.size()));
        donnees += bloc;
    }
    Poser(index, donnees.size(), 8);
    for (const std::uint32_t crc : crcs) Poser(index, crc, 4);

    std::string entete(Marque, sizeof Marque);
    Poser(entete, VersionFormat, 4);
    const Materiel& m = valeurs.Mat();
    for (const int n : {m.pions[0], m.dames[0], m.pions[1], m.dames[1]})
        Poser(entete, static_cast<std::uint64_t>(n), 1);
    Poser(entete, valeurs.Taille(), 8);
    Poser(entete, PositionsParBloc, 4);
    Poser(entete, blocs, 4);
    Poser(entete, Crc(index.data(), index.size()), 4);
    Poser(entete, Crc(entete.data(), entete.size()), 4);

    const std::filesystem::path provisoire = chemin.string() + ".partiel";
    {
        std::ofstream sortie(provisoire, std::ios::binary | std::ios::trunc);
        sortie << entete << index << donnees;
        sortie.flush();
        if (!sortie)
            return "Impossible d'écrire la table de finales « " + provisoire.string() + " ».";
    }
    std::error_code erreur;
    std::filesystem::rename(provisoire, chemin, erreur);
    if (erreur) return "Impossible de nommer la table de finales « " + chemin.string() + " ».";
    return {};
}

FichierTable::FichierTable(const Materiel& materiel, int fd)
    : materiel_(materiel), indexeur_(materiel), fd_(fd) {}

FichierTable::~FichierTable() { ::close(fd_); }

// A FIFO, a device or a folder under a table's name is refused before it is opened, and again
// on what was opened, without waiting on it: O_NONBLOCK does nothing to a regular file.
std::variant<std::unique_ptr<FichierTable>, std::string>
FichierTable::Ouvrir(const std::filesystem::path& chemin, const Materiel& attendu) {
    const std::string nom = "La table de finales « " + chemin.filename().string() + " »";
    const std::string refus = nom + " n'est pas un fichier ordinaire.";
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) == 0 && !S_ISREG(etat.st_mode)) return refus;
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nom + " ne s'ouvre pas.";
    std::unique_ptr<FichierTable> fichier(new FichierTable(attendu, fd));
    if (::fstat(fd, &etat) != 0) return nom + " ne se lit pas.";
    if (!S_ISREG(etat.st_mode)) return refus;
    if (const std::string faute = fichier->Controler(static_cast<std::uint64_t>(etat.st_size));
        !faute.empty())
        return nom + faute;
    fichier->cache_ = std::make_unique<std::array<Ligne, Cache>>();
    return fichier;
}

bool FichierTable::LireA(std::uint64_t position, std::uint8_t* octets, std::size_t taille) const {
    while (taille > 0) {
        const ssize_t lus = ::pread(fd_, octets, taille, static_cast<off_t>(position));
        if (lus < 0 && errno == EINTR) continue;
        if (lus <= 0) return false;
        octets += lus;
        taille -= static_cast<std::size_t>(lus);
        position += static_cast<std::uint64_t>(lus);
    }
    return true;
}

// The header, the index and every block against their checksums, the material against the
// file's name, the sizes against the file's: one fault, and none of it is used.
std::string FichierTable::Controler(std::uint64_t taille) {
    std::array<std::uint8_t, TailleEntete> entete{};
    if (taille < TailleEntete || !LireA(0, entete.data(), TailleEntete)) return " est tronquée.";
    if (std::memcmp(entete.data(), Marque, sizeof Marque) != 0)
        return " n'est pas une table de finales.";
    if (Crc(entete.data(), TailleEntete - 4) != Prendre(&entete[36], 4))
        return " est endommagée (en-tête).";
    if (Prendre(&entete[8], 4) != VersionFormat) return " est d'une autre version du format.";
    const Materiel& m = materiel_;
    for (int k = 0; const int n : {m.pions[0], m.dames[0], m.pions[1], m.dames[1]})
        if (entete[static_cast<std::size_t>(12 + k++)] != n)
            return " ne contient pas le matériel de son nom.";
    if (Prendre(&entete[16], 8) != indexeur_.Taille() ||
        Prendre(&entete[24], 4) != PositionsParBloc ||
        Prendre(&entete[28], 4) != NombreDeBlocs(indexeur_.Taille()))
        return " n'a pas la taille de son matériel.";
    blocs_ = NombreDeBlocs(indexeur_.Taille());
    const std::size_t tailleIndex = 8 * (std::size_t{blocs_} + 1) + 4 * std::size_t{blocs_};
    std::vector<std::uint8_t> index(tailleIndex);
    if (taille < TailleEntete + tailleIndex || !LireA(TailleEntete, index.data(), tailleIndex))
        return " est tronquée.";
    if (Crc(index.data(), tailleIndex) != Prendre(&entete[32], 4))
        return " est endommagée (index).";
    const std::uint64_t origine = TailleEntete + tailleIndex;
    if (const std::string faute = ControlerIndex(index.data(), origine, taille - origine);
        !faute.empty())
        return faute;
    return ControlerBlocs();
}

// The blocks' offsets, made or not: in order, the last at the end of the file, none longer
// than a compressed block can be. Every read is then within the file.
std::string FichierTable::ControlerIndex(const std::uint8_t* index, std::uint64_t origine,
                                         std::uint64_t donnees) {
    if (Prendre(index + 8 * std::size_t{blocs_}, 8) != donnees) return " est tronquée.";
    const std::uint64_t longueurMax = compressBound(OctetsParBloc);
    std::uint64_t precedent = Prendre(index, 8), plusLong = 0;
    debuts_.push_back(origine + precedent);
    for (std::uint32_t b = 1; b <= blocs_; ++b) {
        const std::uint64_t debut = Prendre(index + 8 * std::size_t{b}, 8);
        if (debut < precedent || debut - precedent > longueurMax) return " est endommagée (index).";
        plusLong = std::max(plusLong, debut - precedent);
        debuts_.push_back(origine + debut);
        precedent = debut;
    }
    const std::uint8_t* crcs = index + 8 * (std::size_t{blocs_} + 1);
    for (std::uint32_t b = 0; b < blocs_; ++b)
        crcs_.push_back(static_cast<std::uint32_t>(Prendre(crcs + 4 * std::size_t{b}, 4)));
    tampon_.resize(plusLong);
    return {};
}

// Every block against its CRC, read by runs of whole blocks of about a mebibyte.
std::string FichierTable::ControlerBlocs() const {
    constexpr std::uint64_t Lot = 1 << 20;
    std::vector<std::uint8_t> lus;
    for (std::uint32_t b = 0, fin = 0; b < blocs_; b = fin) {
        while (fin < blocs_ && debuts_[fin + 1] - debuts_[b] <= Lot) ++fin;
        lus.resize(debuts_[fin] - debuts_[b]);
        if (!LireA(debuts_[b], lus.data(), lus.size())) return " est tronquée.";
        for (std::uint32_t k = b; k < fin; ++k)
            if (Crc(lus.data() + (debuts_[k] - debuts_[b]), debuts_[k + 1] - debuts_[k]) !=
                crcs_[k])
                return " est endommagée (bloc " + std::to_string(k) + ").";
    }
    return {};
}

// The block as it was checked when the file was opened, or false: its CRC and zlib's own
// checksum both tell a block changed since.
bool FichierTable::LireBloc(std::uint32_t bloc, std::uint8_t* octets) const {
    const std::size_t longueur = debuts_[bloc + 1] - debuts_[bloc];
    if (!LireA(debuts_[bloc], tampon_.data(), longueur) ||
        Crc(tampon_.data(), longueur) != crcs_[bloc])
        return false;
    const std::uint64_t positions = std::min<std::uint64_t>(
        PositionsParBloc, indexeur_.Taille() - std::uint64_t{bloc} * PositionsParBloc);
    uLongf attendus = static_cast<uLongf>((positions + 3) / 4);
    uLongf obtenus = attendus;
    return uncompress(octets, &obtenus, tampon_.data(), static_cast<uLong>(longueur)) == Z_OK &&
           obtenus == attendus;
}

// A block that no longer reads as it was checked drops the whole table: its file changed
// under the program, and what else it holds now is not known.
std::optional<Valeur> FichierTable::Lire(std::uint64_t indice) const {
    const auto bloc = static_cast<std::uint32_t>(indice / PositionsParBloc);
    const std::uint64_t dedans = indice % PositionsParBloc;
    std::lock_guard verrou(garde_);
    if (perdue_) return std::nullopt;
    Ligne& ligne = (*cache_)[bloc % Cache];
    if (ligne.bloc != bloc) {
        ligne.bloc = UINT32_MAX;
        if (!LireBloc(bloc, ligne.octets.data())) {
            perdue_ = true;
            return std::nullopt;
        }
        ligne.bloc = bloc;
    }
    return static_cast<Valeur>((ligne.octets[dedans / 4] >> (2 * (dedans % 4))) & 3);
}

std::optional<Valeurs> FichierTable::Tout() const {
    Valeurs valeurs(materiel_);
    std::lock_guard verrou(garde_);
    for (std::uint32_t b = 0; b < blocs_; ++b)
        if (!LireBloc(b, valeurs.Octets().data() + std::size_t{b} * OctetsParBloc))
            return std::nullopt;
    return valeurs;
}

} // namespace Finales
