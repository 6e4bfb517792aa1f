#include "finales/fichier.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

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

FichierTable::FichierTable(const Materiel& materiel, const std::uint8_t* debut, std::size_t taille)
    : materiel_(materiel), indexeur_(materiel), debut_(debut), taille_(taille) {}

FichierTable::~FichierTable() { ::munmap(const_cast<std::uint8_t*>(debut_), taille_); }

std::variant<std::unique_ptr<FichierTable>, std::string>
FichierTable::Ouvrir(const std::filesystem::path& chemin, const Materiel& attendu) {
    const std::string nom = "La table de finales « " + chemin.filename().string() + " »";
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nom + " ne s'ouvre pas.";
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || etat.st_size < static_cast<off_t>(TailleEntete)) {
        ::close(fd);
        return nom + " est tronquée.";
    }
    const auto taille = static_cast<std::size_t>(etat.st_size);
    void* carte = ::mmap(nullptr, taille, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (carte == MAP_FAILED) return nom + " ne se lit pas.";
    std::unique_ptr<FichierTable> fichier(
        new FichierTable(attendu, static_cast<const std::uint8_t*>(carte), taille));
    if (const std::string faute = fichier->Controler(); !faute.empty()) return nom + faute;
    fichier->cache_ = std::make_unique<std::array<Ligne, Cache>>();
    return fichier;
}

// The header, the index and every block against their checksums, the material against the
// file's name, the sizes against the file's: one fault, and none of it is used.
std::string FichierTable::Controler() {
    const std::uint8_t* entete = debut_;
    if (std::memcmp(entete, Marque, sizeof Marque) != 0) return " n'est pas une table de finales.";
    if (Crc(entete, TailleEntete - 4) != Prendre(entete + 36, 4))
        return " est endommagée (en-tête).";
    if (Prendre(entete + 8, 4) != VersionFormat) return " est d'une autre version du format.";
    const Materiel& m = materiel_;
    for (int k = 0; const int n : {m.pions[0], m.dames[0], m.pions[1], m.dames[1]})
        if (entete[12 + k++] != n) return " ne contient pas le matériel de son nom.";
    if (Prendre(entete + 16, 8) != indexeur_.Taille() ||
        Prendre(entete + 24, 4) != PositionsParBloc ||
        Prendre(entete + 28, 4) != NombreDeBlocs(indexeur_.Taille()))
        return " n'a pas la taille de son matériel.";
    const std::uint32_t blocs = NombreDeBlocs(indexeur_.Taille());
    const std::size_t tailleIndex = 8 * (std::size_t{blocs} + 1) + 4 * std::size_t{blocs};
    if (taille_ < TailleEntete + tailleIndex) return " est tronquée.";
    const std::uint8_t* index = debut_ + TailleEntete;
    if (Crc(index, tailleIndex) != Prendre(entete + 32, 4)) return " est endommagée (index).";
    const std::size_t donnees = TailleEntete + tailleIndex;
    if (taille_ != donnees + Prendre(index + 8 * std::size_t{blocs}, 8)) return " est tronquée.";
    const std::uint8_t* crcs = index + 8 * (std::size_t{blocs} + 1);
    for (std::uint32_t b = 0; b < blocs; ++b) {
        const std::uint64_t debut = Prendre(index + 8 * std::size_t{b}, 8);
        const std::uint64_t fin = Prendre(index + 8 * (std::size_t{b} + 1), 8);
        if (fin < debut || Crc(debut_ + donnees + debut, fin - debut) != Prendre(crcs + 4 * b, 4))
            return " est endommagée (bloc " + std::to_string(b) + ").";
    }
    blocs_ = blocs;
    return {};
}

bool FichierTable::Decompresser(std::uint32_t bloc, std::uint8_t* octets) const {
    const std::size_t tailleIndex = 8 * (std::size_t{blocs_} + 1) + 4 * std::size_t{blocs_};
    const std::uint8_t* index = debut_ + TailleEntete;
    const std::uint64_t debut = Prendre(index + 8 * std::size_t{bloc}, 8);
    const std::uint64_t fin = Prendre(index + 8 * (std::size_t{bloc} + 1), 8);
    const std::uint64_t positions = std::min<std::uint64_t>(
        PositionsParBloc, indexeur_.Taille() - std::uint64_t{bloc} * PositionsParBloc);
    uLongf attendus = static_cast<uLongf>((positions + 3) / 4);
    uLongf obtenus = attendus;
    return uncompress(octets,
                      &obtenus,
                      debut_ + TailleEntete + tailleIndex + debut,
                      static_cast<uLong>(fin - debut)) == Z_OK &&
           obtenus == attendus;
}

std::optional<Valeur> FichierTable::Lire(std::uint64_t indice) const {
    const auto bloc = static_cast<std::uint32_t>(indice / PositionsParBloc);
    const std::uint64_t dedans = indice % PositionsParBloc;
    std::lock_guard verrou(garde_);
    Ligne& ligne = (*cache_)[bloc % Cache];
    if (ligne.bloc != bloc) {
        ligne.bloc = UINT32_MAX;
        if (!Decompresser(bloc, ligne.octets.data())) return std::nullopt;
        ligne.bloc = bloc;
    }
    return static_cast<Valeur>((ligne.octets[dedans / 4] >> (2 * (dedans % 4))) & 3);
}

std::optional<Valeurs> FichierTable::Tout() const {
    Valeurs valeurs(materiel_);
    for (std::uint32_t b = 0; b < blocs_; ++b)
        if (!Decompresser(b, valeurs.Octets().data() + std::size_t{b} * OctetsParBloc))
            return std::nullopt;
    return valeurs;
}

} // namespace Finales
