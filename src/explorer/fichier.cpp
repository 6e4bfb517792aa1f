// The index's file, little-endian: "QEXP", the format's version (u32), the games (u32) and the
// entries (u64), each entry its key (u64) and its games, wins, draws, losses and last game
// (u32 each), then each game's label (its length u32, its UTF-8 bytes), and last the FNV-1a
// sum (u64) of every byte before it. Written beside itself and renamed over the old one, so
// that a write cut short leaves the old file whole.

#include "explorer/index.h"

#include <fstream>
#include <iterator>

namespace Explorateur {

namespace {

constexpr std::uint32_t Version = 1;
constexpr char Magie[4] = {'Q', 'E', 'X', 'P'};
// Bytes of one entry in the file, 28, which Charger uses to bound the entry count; it must follow
// what Enregistrer writes for each.
constexpr std::size_t TailleEntree = 8 + 5 * 4;
constexpr std::size_t TailleEntete = 4 + 4 + 4 + 8;
constexpr std::size_t LibelleMax = 1 << 16;

// Takes the end apart from the vector's size because Charger sums a buffer that still holds the
// stored sum in its last 8 bytes.
std::uint64_t Sommer(const std::vector<unsigned char>& octets, std::size_t fin) {
    std::uint64_t somme = 0xcbf29ce484222325;
    for (std::size_t k = 0; k < fin; ++k) {
        somme ^= octets[k];
        somme *= 0x100000001b3;
    }
    return somme;
}

// Lowest byte first whatever the machine's own order: the u32 0x01020304 is written 04 03 02 01.
// The width written is that of T, so callers cast where the format fixes it.
template <typename T> void Poser(std::vector<unsigned char>& octets, T valeur) {
    for (std::size_t k = 0; k < sizeof(T); ++k)
        octets.push_back(static_cast<unsigned char>(static_cast<std::uint64_t>(valeur) >> (8 * k)));
}

// Reads forward through a range of the buffer, which it only refers to and which must outlive it.
// The position never passes the end, so the subtraction that gives the bytes left cannot wrap. A
// read that does not fit returns false and moves nothing.
class Lecteur {
public:
    Lecteur(const std::vector<unsigned char>& octets, std::size_t debut, std::size_t fin)
        : octets_(octets), fin_(fin), ici_(debut) {}
    template <typename T> bool Prendre(T& valeur) {
        if (fin_ - ici_ < sizeof(T)) return false;
        std::uint64_t lu = 0;
        for (std::size_t k = 0; k < sizeof(T); ++k)
            lu |= std::uint64_t{octets_[ici_ + k]} << (8 * k);
        ici_ += sizeof(T);
        valeur = static_cast<T>(lu);
        return true;
    }
    bool Prendre(std::string& texte, std::size_t taille) {
        // Comparing with what is left, rather than adding the length to the position, cannot
        // overflow, and a false length is refused before any text is allocated.
        if (fin_ - ici_ < taille) return false;
        texte.assign(octets_.begin() + static_cast<std::ptrdiff_t>(ici_),
                     octets_.begin() + static_cast<std::ptrdiff_t>(ici_ + taille));
        ici_ += taille;
        return true;
    }
    std::size_t Reste() const { return fin_ - ici_; }

private:
    const std::vector<unsigned char>& octets_;
    std::size_t fin_;
    std::size_t ici_;
};

} // namespace

std::optional<std::string> Index::Enregistrer(const std::filesystem::path& chemin) const {
    std::vector<unsigned char> octets(std::begin(Magie), std::end(Magie));
    Poser(octets, Version);
    Poser(octets, NombreParties());
    // Must equal the number of occupied cells written below, since Charger reads exactly that many
    // entries before it turns to the labels.
    Poser(octets, static_cast<std::uint64_t>(occupees_));
    for (const Entree& entree : entrees_) {
        // Free cells are left out, so the file does not depend on the capacity of the table in
        // memory.
        if (entree.cle == 0) continue;
        Poser(octets, entree.cle);
        for (const std::uint32_t n : {entree.compte.parties,
                                      entree.compte.gains,
                                      entree.compte.nulles,
                                      entree.compte.pertes,
                                      entree.compte.derniere})
            Poser(octets, n);
    }
    // Written in the order the games were added, with no number beside them: a label's place is
    // what ties it to its game.
    for (const std::string& libelle : libelles_) {
        const std::string court = libelle.substr(0, LibelleMax);
        Poser(octets, static_cast<std::uint32_t>(court.size()));
        octets.insert(octets.end(), court.begin(), court.end());
    }
    // The sum is computed before Poser appends anything, so it does not cover itself.
    Poser(octets, Sommer(octets, octets.size()));
    auto provisoire = chemin;
    // Appended to the whole name, extension included, and so in the same directory, where a rename
    // need not cross file systems.
    provisoire += ".part";
    {
        std::ofstream fichier(provisoire, std::ios::binary | std::ios::trunc);
        fichier.write(reinterpret_cast<const char*>(octets.data()),
                      static_cast<std::streamsize>(octets.size()));
        // Closed before the test, because closing flushes the last bytes and a full disk may show
        // only then.
        fichier.close();
        if (!fichier) {
            std::error_code ignore;
            std::filesystem::remove(provisoire, ignore);
            return "Impossible d'écrire « " + chemin.string() + " ».";
        }
    }
    std::error_code erreur;
    std::filesystem::rename(provisoire, chemin, erreur);
    if (erreur)
        return "Impossible d'écrire « " + chemin.string() + " » : " + erreur.message() + ".";
    return std::nullopt;
}

std::variant<Index, std::string> Index::Charger(const std::filesystem::path& chemin) {
    const std::string nom = "L'index « " + chemin.filename().string() + " »";
    std::ifstream fichier(chemin, std::ios::binary);
    // On some platforms a directory opens as a stream without error, hence the second test.
    if (!fichier || std::filesystem::is_directory(chemin)) return nom + " ne s'ouvre pas.";
    std::error_code erreur;
    const auto octetsDuFichier = std::filesystem::file_size(chemin, erreur);
    if (erreur) return nom + " ne s'ouvre pas.";
    std::vector<unsigned char> octets(static_cast<std::size_t>(octetsDuFichier));
    fichier.read(reinterpret_cast<char*>(octets.data()),
                 static_cast<std::streamsize>(octetsDuFichier));
    if (!fichier) return nom + " ne se lit pas.";
    // With 20 bytes of header and 8 of sum guaranteed, the header reads below cannot fail, and
    // their results are not tested.
    if (octets.size() < TailleEntete + 8 ||
        !std::equal(std::begin(Magie), std::end(Magie), octets.begin()))
        return nom + " n'est pas un index de parties.";
    const std::size_t fin = octets.size() - 8;
    Lecteur queue(octets, fin, octets.size());
    std::uint64_t attendue = 0;
    queue.Prendre(attendue);
    // Checked before any field is used, so a damaged header is reported as damage and not as
    // another version.
    if (attendue != Sommer(octets, fin)) return nom + " est endommagé (somme de contrôle).";

    Lecteur lecteur(octets, 0, fin);
    std::uint32_t magie = 0, version = 0, parties = 0;
    std::uint64_t nombre = 0;
    // Already compared above; read again only to step over its four bytes.
    lecteur.Prendre(magie);
    lecteur.Prendre(version);
    if (version != Version) return nom + " n'est pas un index de cette version.";
    lecteur.Prendre(parties);
    lecteur.Prendre(nombre);
    // Dividing avoids the overflow that multiplying a huge count could cause. With 280 bytes left,
    // at most 10 entries pass. This also bounds what Preparer allocates and lets the entry reads
    // go untested.
    if (nombre > lecteur.Reste() / TailleEntree) return nom + " est tronqué.";
    Index index;
    index.Preparer(static_cast<std::size_t>(nombre));
    for (std::uint64_t k = 0; k < nombre; ++k) {
        Entree entree;
        lecteur.Prendre(entree.cle);
        for (std::uint32_t* n : {&entree.compte.parties,
                                 &entree.compte.gains,
                                 &entree.compte.nulles,
                                 &entree.compte.pertes,
                                 &entree.compte.derniere})
            lecteur.Prendre(*n);
        // The test for 0 must come first, as Trouver would take a free cell for that key. A
        // repeated key would overwrite an earlier count, and a last game beyond the number of
        // games would have no label.
        if (entree.cle == 0 || index.Trouver(entree.cle) || entree.compte.derniere > parties)
            return nom + " est endommagé (entrée " + std::to_string(k + 1) + ").";
        index.Inserer(entree.cle).compte = entree.compte;
    }
    for (std::uint32_t k = 0; k < parties; ++k) {
        std::uint32_t taille = 0;
        std::string libelle;
        if (!lecteur.Prendre(taille) || !lecteur.Prendre(libelle, taille))
            return nom + " est tronqué.";
        index.libelles_.push_back(std::move(libelle));
    }
    if (lecteur.Reste() != 0) return nom + " est endommagé (octets en trop).";
    return index;
}

} // namespace Explorateur
