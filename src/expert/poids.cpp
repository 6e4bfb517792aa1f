#include "expert/poids.h"

#include <fstream>
#include <iterator>

// The weights file, linked in as it is: its first and last byte.
extern "C" const unsigned char quadrelle_poids_debut[];
extern "C" const unsigned char quadrelle_poids_fin[];

namespace Expert {

namespace {

constexpr std::array<unsigned char, 4> Signature = {'Q', 'P', 'D', 'S'};

std::uint32_t Somme(std::span<const unsigned char> octets) {
    std::uint32_t h = 2166136261u;
    for (unsigned char octet : octets) {
        h ^= octet;
        h *= 16777619u;
    }
    return h;
}

std::uint32_t Lire32(std::span<const unsigned char> octets, std::size_t ou) {
    return static_cast<std::uint32_t>(octets[ou]) |
           static_cast<std::uint32_t>(octets[ou + 1]) << 8 |
           static_cast<std::uint32_t>(octets[ou + 2]) << 16 |
           static_cast<std::uint32_t>(octets[ou + 3]) << 24;
}

void Ecrire32(std::vector<unsigned char>& octets, std::uint32_t valeur) {
    for (int k = 0; k < 4; ++k) octets.push_back(static_cast<unsigned char>(valeur >> (8 * k)));
}

} // namespace

std::variant<std::vector<std::int16_t>, std::string>
LirePoids(std::span<const unsigned char> octets) {
    if (octets.size() < TailleEntetePoids ||
        !std::equal(Signature.begin(), Signature.end(), octets.begin()))
        return "Ce n'est pas un fichier de poids de Quadrelle.";
    const auto version = static_cast<std::uint16_t>(octets[4] | octets[5] << 8);
    if (version != VersionPoids)
        return "Le fichier de poids est de la version " + std::to_string(version) +
               ", ce programme lit la version " + std::to_string(VersionPoids) + ".";
    if (Lire32(octets, 8) != IdentifiantDisposition())
        return "Le fichier de poids a été appris pour d'autres régions du damier.";
    const std::uint32_t nombre = Lire32(octets, 12);
    const auto corps = octets.subspan(TailleEntetePoids);
    if (nombre != NbPoidsAppris || corps.size() != 2 * std::size_t{nombre})
        return "Le fichier de poids n'a pas la taille attendue.";
    if (Lire32(octets, 16) != Somme(corps))
        return "Le fichier de poids est abîmé (somme de contrôle).";
    std::vector<std::int16_t> poids(nombre);
    for (std::size_t k = 0; k < poids.size(); ++k)
        poids[k] = static_cast<std::int16_t>(corps[2 * k] | corps[2 * k + 1] << 8);
    return poids;
}

std::vector<unsigned char> EcrirePoids(std::span<const std::int16_t> appris) {
    std::vector<unsigned char> corps;
    for (std::int16_t poids : appris) {
        const auto valeur = static_cast<std::uint16_t>(poids);
        corps.push_back(static_cast<unsigned char>(valeur & 0xFF));
        corps.push_back(static_cast<unsigned char>(valeur >> 8));
    }
    std::vector<unsigned char> octets(Signature.begin(), Signature.end());
    octets.push_back(static_cast<unsigned char>(VersionPoids & 0xFF));
    octets.push_back(static_cast<unsigned char>(VersionPoids >> 8));
    octets.push_back(0);
    octets.push_back(0);
    Ecrire32(octets, IdentifiantDisposition());
    Ecrire32(octets, static_cast<std::uint32_t>(appris.size()));
    Ecrire32(octets, Somme(corps));
    octets.insert(octets.end(), corps.begin(), corps.end());
    return octets;
}

std::variant<std::vector<std::int16_t>, std::string> ChargerPoids(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return "Impossible de lire le fichier de poids « " + chemin + " ».";
    const std::vector<unsigned char> octets{std::istreambuf_iterator<char>(fichier), {}};
    auto lus = LirePoids(octets);
    if (auto* erreur = std::get_if<std::string>(&lus)) return chemin + " : " + *erreur;
    return lus;
}

std::unique_ptr<Poids> Deplier(std::span<const std::int16_t> appris) {
    auto poids = std::make_unique<Poids>();
    const auto paire = [&](std::size_t k) {
        return PaireDePoids{appris[2 * k], appris[2 * k + 1]};
    };
    for (int region = 0; region < NbRegions; ++region)
        for (int indice = 0; indice < IndicesParRegion; ++indice) {
            const int lu = region < RegionsAppariees ? indice : Retourner(indice);
            const auto k = static_cast<std::size_t>(RegionAppariee(region) * IndicesParRegion + lu);
            PaireDePoids valeur = paire(k);
            if (SigneRegion(region) < 0)
                valeur = {static_cast<std::int16_t>(-valeur.milieu),
                          static_cast<std::int16_t>(-valeur.finale)};
            poids->regions[static_cast<std::size_t>(region)][static_cast<std::size_t>(indice)] =
                valeur;
        }
    for (int g = 0; g < NbGlobaux; ++g)
        poids->globaux[static_cast<std::size_t>(g)] =
            paire(static_cast<std::size_t>(RegionsAppariees * IndicesParRegion + g));
    return poids;
}

namespace {

struct Integres {
    std::unique_ptr<Poids> poids;
    std::string erreur;
};

const Integres& LesIntegres() {
    static const Integres integres = [] {
        Integres lus;
        auto fichier = LirePoids({quadrelle_poids_debut, quadrelle_poids_fin});
        if (auto* erreur = std::get_if<std::string>(&fichier)) lus.erreur = *erreur;
        else lus.poids = Deplier(std::get<std::vector<std::int16_t>>(fichier));
        return lus;
    }();
    return integres;
}

} // namespace

const Poids* PoidsIntegres() { return LesIntegres().poids.get(); }
const std::string& ErreurPoidsIntegres() { return LesIntegres().erreur; }

} // namespace Expert
