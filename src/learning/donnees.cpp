/*
 * Turns positions and their results into 32-byte little-endian records and back, behind a header
 * that counts them. EcrivainDonnees opens or resumes a file with Ouvrir, appends games with
 * Ajouter and makes them count with Valider; games added after the last Valider are cut off at the
 * next Ouvrir. ParcourirDonnees streams the counted records to a callback, and LireDonnees
 * collects them through it. Reading and resuming share Decoder, which refuses a header that
 * promises more than the file holds.
 */
#include "learning/donnees.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace Apprentissage {

namespace {

constexpr std::array<unsigned char, 4> Signature = {'Q', 'P', 'A', 'R'};

// Shifts put the low byte first whatever the machine's own byte order. The width written is that
// of the argument's type, so changing a field's type changes which bytes it covers.
template <typename Entier> void Poser(unsigned char* ou, Entier valeur) {
    for (std::size_t k = 0; k < sizeof(Entier); ++k)
        ou[k] = static_cast<unsigned char>(static_cast<std::uint64_t>(valeur) >> (8 * k));
}
// The type asked for sets how many bytes are read, and must match the one Poser wrote there.
template <typename Entier> Entier Prendre(const unsigned char* ou) {
    std::uint64_t valeur = 0;
    for (std::size_t k = 0; k < sizeof(Entier); ++k)
        valeur |= static_cast<std::uint64_t>(ou[k]) << (8 * k);
    return static_cast<Entier>(valeur);
}

// The array starts zeroed, which gives bytes 6 and 7, that no field covers, their fixed 0.
std::array<unsigned char, TailleEnteteDonnees> Coder(const EnteteDonnees& entete) {
    std::array<unsigned char, TailleEnteteDonnees> octets{};
    std::copy(Signature.begin(), Signature.end(), octets.begin());
    Poser(&octets[4], VersionDonnees);
    Poser(&octets[8], entete.parties);
    Poser(&octets[16], entete.positions);
    Poser(&octets[24], entete.graine);
    Poser(&octets[28], entete.noeuds);
    return octets;
}

// `taille` is the size of the whole file, while `octets` needs to hold only the header.
std::variant<EnteteDonnees, std::string> Decoder(const unsigned char* octets, std::size_t taille,
                                                 const std::string& chemin) {
    if (taille < TailleEnteteDonnees || !std::equal(Signature.begin(), Signature.end(), octets))
        return "« " + chemin + " » n'est pas un fichier de positions de Quadrelle.";
    if (Prendre<std::uint16_t>(octets + 4) != VersionDonnees)
        return "« " + chemin + " » est d'une autre version du format des positions.";
    EnteteDonnees entete;
    entete.parties = Prendre<std::uint64_t>(octets + 8);
    entete.positions = Prendre<std::uint64_t>(octets + 16);
    entete.graine = Prendre<std::uint32_t>(octets + 24);
    entete.noeuds = Prendre<std::uint32_t>(octets + 28);
    // A division, since a corrupt count times 32 could overflow. A file of 100 bytes has room for
    // (100 - 32) / 32 = 2 positions, the last 4 bytes ignored. The first test has already ruled
    // out a size below the header's, which would wrap the subtraction.
    if (entete.positions > (taille - TailleEnteteDonnees) / TailleEchantillon)
        return "« " + chemin + " » est tronqué : il annonce plus de positions qu'il n'en contient.";
    return entete;
}

void CoderEchantillon(const Echantillon& e, unsigned char* octets) {
    Poser(octets, e.position.pieces[0]);
    Poser(octets + 8, e.position.pieces[1]);
    Poser(octets + 16, e.position.dames);
    Poser(octets + 24, e.partie);
    octets[28] = static_cast<unsigned char>(e.position.trait);
    octets[29] = static_cast<unsigned char>(e.issue);
    Poser(octets + 30, e.ply);
}

// A position that is not one: pieces off the board or on both sides, kings on no piece, a
// side to move or a result out of range.
std::optional<Echantillon> DecoderEchantillon(const unsigned char* octets) {
    Echantillon e;
    e.position.pieces[0] = Prendre<std::uint64_t>(octets);
    e.position.pieces[1] = Prendre<std::uint64_t>(octets + 8);
    e.position.dames = Prendre<std::uint64_t>(octets + 16);
    e.partie = Prendre<std::uint32_t>(octets + 24);
    e.ply = Prendre<std::uint16_t>(octets + 30);
    const Dames::Bitboard toutes = e.position.Occupees();
    if ((toutes & ~Dames::Damier) || (e.position.pieces[0] & e.position.pieces[1]) ||
        (e.position.dames & ~toutes) || octets[28] > 1 || octets[29] > 2)
        return std::nullopt;
    // The casts wait until both bytes have passed the range checks above.
    e.position.trait = static_cast<Dames::Camp>(octets[28]);
    e.issue = static_cast<Issue>(octets[29]);
    return e;
}

} // namespace

std::variant<EcrivainDonnees, std::string>
EcrivainDonnees::Ouvrir(const std::string& chemin, std::uint32_t graine, std::uint32_t noeuds) {
    std::error_code erreur;
    // These two values serve a new file only: one already there keeps the graine and node budget
    // of its own header.
    EnteteDonnees entete{.graine = graine, .noeuds = noeuds};
    if (std::filesystem::exists(chemin, erreur)) {
        std::array<unsigned char, TailleEnteteDonnees> octets{};
        std::FILE* lu = std::fopen(chemin.c_str(), "rb");
        if (!lu) return "Impossible de lire « " + chemin + " ».";
        const std::size_t taille = std::fread(octets.data(), 1, octets.size(), lu);
        std::fclose(lu);
        const auto fichier = std::filesystem::file_size(chemin, erreur);
        // When the size cannot be had, the number of bytes read stands in for it: 32 at most, so
        // only a header that counts no position gets through.
        auto decode =
            Decoder(octets.data(), erreur ? taille : static_cast<std::size_t>(fichier), chemin);
        if (auto* message = std::get_if<std::string>(&decode)) return *message;
        entete = std::get<EnteteDonnees>(decode);
        // What a run cut short wrote past its last header goes.
        std::filesystem::resize_file(
            chemin, TailleEnteteDonnees + entete.positions * TailleEchantillon, erreur);
        if (erreur) return "Impossible de reprendre « " + chemin + " » : " + erreur.message();
    } else {
        // A header with zero counts goes in at once, so that a run stopped before its first
        // Valider leaves a file that can be resumed.
        std::FILE* cree = std::fopen(chemin.c_str(), "wb");
        if (!cree) return "Impossible de créer « " + chemin + " ».";
        const auto octets = Coder(entete);
        const bool ecrit = std::fwrite(octets.data(), 1, octets.size(), cree) == octets.size();
        // fclose comes first in the test so that the file is closed even after a short write; it
        // also reports a failure to write what was still buffered.
        if (std::fclose(cree) != 0 || !ecrit) return "Impossible d'écrire « " + chemin + " ».";
    }
    // Not append mode, which would send Valider's rewrite of the header to the end of the file.
    std::FILE* fichier = std::fopen(chemin.c_str(), "r+b");
    if (!fichier || std::fseek(fichier, 0, SEEK_END) != 0) {
        if (fichier) std::fclose(fichier);
        return "Impossible d'écrire « " + chemin + " ».";
    }
    return EcrivainDonnees(fichier, entete);
}

EcrivainDonnees::EcrivainDonnees(EcrivainDonnees&& autre) noexcept
    : fichier_(autre.fichier_), entete_(autre.entete_) {
    // Keeps the file from being closed twice. Neither Ajouter nor Valider may be called on the
    // moved-from object, as both use fichier_ unchecked.
    autre.fichier_ = nullptr;
}

EcrivainDonnees::~EcrivainDonnees() {
    if (fichier_) std::fclose(fichier_);
}

// The counts in memory move only once the whole game has been handed over, and the header on disk
// waits for Valider. A game without positions still counts as a game.
bool EcrivainDonnees::Ajouter(const std::vector<Echantillon>& partie) {
    std::vector<unsigned char> octets(partie.size() * TailleEchantillon);
    for (std::size_t k = 0; k < partie.size(); ++k)
        CoderEchantillon(partie[k], &octets[k * TailleEchantillon]);
    if (std::fwrite(octets.data(), 1, octets.size(), fichier_) != octets.size()) return false;
    ++entete_.parties;
    entete_.positions += partie.size();
    return true;
}

// The positions are flushed before the header that counts them, so a run stopped between the two
// leaves the old counts in force. The last seek matters as much: the header's write ends at byte
// 32, where the next Ajouter would overwrite the first positions.
bool EcrivainDonnees::Valider() {
    const auto octets = Coder(entete_);
    if (std::fflush(fichier_) != 0 || std::fseek(fichier_, 0, SEEK_SET) != 0 ||
        std::fwrite(octets.data(), 1, octets.size(), fichier_) != octets.size() ||
        std::fflush(fichier_) != 0)
        return false;
    return std::fseek(fichier_, 0, SEEK_END) == 0;
}

std::optional<std::string> ParcourirDonnees(const std::string& chemin,
                                            const std::function<void(const Echantillon&)>& voir) {
    std::FILE* fichier = std::fopen(chemin.c_str(), "rb");
    if (!fichier) return "Impossible de lire « " + chemin + " ».";
    std::error_code erreur;
    const auto taille = std::filesystem::file_size(chemin, erreur);
    std::array<unsigned char, TailleEnteteDonnees> tete{};
    const std::size_t lu = std::fread(tete.data(), 1, tete.size(), fichier);
    auto decode = Decoder(tete.data(), erreur ? lu : static_cast<std::size_t>(taille), chemin);
    std::optional<std::string> message;
    if (auto* refus = std::get_if<std::string>(&decode)) message = *refus;
    else {
        // A block of positions at a time: the file may hold hundreds of megabytes.
        std::vector<unsigned char> bloc(4096 * TailleEchantillon);
        std::uint64_t reste = std::get<EnteteDonnees>(decode).positions, vus = 0;
        while (reste > 0 && !message) {
            // 10000 positions come as blocks of 4096, 4096 and 1808; bytes past the header's count
            // are not read.
            const std::size_t nombre = std::min<std::uint64_t>(reste, 4096);
            if (std::fread(bloc.data(), TailleEchantillon, nombre, fichier) != nombre) {
                message = "Impossible de lire « " + chemin + " ».";
                break;
            }
            // `vus` runs on across the blocks, to number a bad position from 1 within the file.
            // The good ones before it have already gone to `voir`, which cannot take them as a
            // sign that the file is whole.
            for (std::size_t k = 0; k < nombre && !message; ++k, ++vus) {
                const auto e = DecoderEchantillon(&bloc[k * TailleEchantillon]);
                if (e) voir(*e);
                else
                    message = "« " + chemin + " » est abîmé : la position " +
                              std::to_string(vus + 1) + " n'en est pas une.";
            }
            reste -= nombre;
        }
    }
    std::fclose(fichier);
    return message;
}

std::variant<std::vector<Echantillon>, std::string> LireDonnees(const std::string& chemin) {
    std::vector<Echantillon> echantillons;
    // On an error the positions gathered so far are dropped with the vector.
    if (auto erreur =
            ParcourirDonnees(chemin, [&](const Echantillon& e) { echantillons.push_back(e); }))
        return *erreur;
    return echantillons;
}

} // namespace Apprentissage
