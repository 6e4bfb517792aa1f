#include "expert/motifs.h"
#include "rules/nulles.h"

#include <algorithm>

namespace Expert {

namespace {

using Dames::Bitboard;
using Dames::Camp;

// Block (j, k) covers rows 2j..2j+3 and the squares k, k+1 of each row (of five), from the
// bit of square 5·2j + k + 1. Its eight squares sit at these bits past it, two a row.
constexpr int BaseRegion(int region) { return 11 * (region / 4) + region % 4; }
// The two bits of rows 1..3 brought down beside those of row 0: bits 5, 6 to 2, 3; 11, 12 to
// 4, 5; 16, 17 to 6, 7.
constexpr unsigned Rassembler(Bitboard bits) {
    return static_cast<unsigned>((bits & 0x3) | ((bits >> 3) & 0xC) | ((bits >> 7) & 0x30) |
                                 ((bits >> 10) & 0xC0));
}

struct Tables {
    // Eight squares of one colour in base 3: a white man counts 1, a black man 2.
    std::array<std::uint16_t, 256> ternaire{};
    std::array<std::uint16_t, IndicesParRegion> retourne{};
};

constexpr Tables Construire() {
    Tables tables;
    for (unsigned bits = 0; bits < 256; ++bits) {
        int valeur = 0;
        for (int k = CasesParRegion - 1; k >= 0; --k) valeur = 3 * valeur + ((bits >> k) & 1);
        tables.ternaire[bits] = static_cast<std::uint16_t>(valeur);
    }
    for (int indice = 0; indice < IndicesParRegion; ++indice) {
        int reste = indice, retourne = 0;
        for (int k = 0; k < CasesParRegion; ++k, reste /= 3) {
            const int chiffre = reste % 3;
            retourne = 3 * retourne + (chiffre == 0 ? 0 : 3 - chiffre);
        }
        tables.retourne[static_cast<std::size_t>(indice)] = static_cast<std::uint16_t>(retourne);
    }
    return tables;
}

const Tables LesTables = Construire();

// The regions see the men only: a king goes anywhere, its square says little.
int IndiceRegion(const Dames::Position& position, int region) {
    const int base = BaseRegion(region);
    const unsigned blancs = Rassembler((position.De(Camp::Blanc) & ~position.dames) >> base);
    const unsigned noirs = Rassembler((position.De(Camp::Noir) & ~position.dames) >> base);
    return LesTables.ternaire[blancs] + 2 * LesTables.ternaire[noirs];
}

// The runaway men, each counted 2 and a row for each row it has come up: the nearer the crown,
// the surer.
template <Camp C> int CompterEchappes(const Dames::Position& position) {
    const Bitboard eux = position.De(Dames::Adversaire(C));
    if (eux & position.dames) return 0;
    int compte = 0;
    Dames::PourChaque(Echappes(position.De(C) & ~position.dames, eux, C),
                      [&](int bit) { compte += 2 + LieuDe(Dames::CaseDuBit(bit), C).avance; });
    return compte;
}

// The global terms, White less Black.
std::array<int, NbGlobaux> Globaux(const Dames::Position& position) {
    const Bitboard blancs = position.De(Camp::Blanc), noirs = position.De(Camp::Noir);
    const Bitboard vides = position.Vides();
    std::array<int, NbGlobaux> globaux{};
    globaux[Pions] =
        Dames::Compter(blancs & ~position.dames) - Dames::Compter(noirs & ~position.dames);
    globaux[Dames_] =
        Dames::Compter(blancs & position.dames) - Dames::Compter(noirs & position.dames);
    globaux[Trait] = position.trait == Camp::Blanc ? 1 : -1;
    globaux[Pas] = PasDesPions<Camp::Blanc>(blancs & ~position.dames, vides) -
                   PasDesPions<Camp::Noir>(noirs & ~position.dames, vides);
    globaux[Echappees] =
        CompterEchappes<Camp::Blanc>(position) - CompterEchappes<Camp::Noir>(position);
    return globaux;
}

int Pieces(const Dames::Position& position) {
    return std::min(Dames::Compter(position.Occupees()), PiecesAuDepart);
}

} // namespace

int Retourner(int indice) { return LesTables.retourne[static_cast<std::size_t>(indice)]; }

Traits LireTraits(const Dames::Position& position) {
    Traits traits;
    for (int region = 0; region < NbRegions; ++region) {
        const int indice = IndiceRegion(position, region);
        traits.indices[static_cast<std::size_t>(region)] =
            static_cast<std::uint16_t>(region < RegionsAppariees ? indice : Retourner(indice));
    }
    const auto globaux = Globaux(position);
    for (std::size_t k = 0; k < globaux.size(); ++k)
        traits.globaux[k] = static_cast<std::int8_t>(std::clamp(globaux[k], -127, 127));
    traits.pieces = Pieces(position);
    return traits;
}

std::uint32_t IdentifiantDisposition() {
    // FNV-1a over the squares of every region, in their order, and the sizes of the terms.
    std::uint32_t h = 2166136261u;
    const auto melanger = [&](std::uint32_t valeur) {
        h ^= valeur;
        h *= 16777619u;
    };
    for (int region = 0; region < NbRegions; ++region)
        for (int decalage : {0, 1, 5, 6, 11, 12, 16, 17})
            melanger(static_cast<std::uint32_t>(Dames::CaseDuBit(BaseRegion(region) + decalage)));
    melanger(NbGlobaux);
    melanger(static_cast<std::uint32_t>(Echelle));
    // The regions see the men, not the kings.
    melanger(1);
    return h;
}

int EvaluerMotifs(const Dames::Position& position, const Poids& poids) {
    if (Dames::FinaleDe(position) != Dames::Finale::Aucune) return 0;
    int milieu = 0, finale = 0;
    for (int region = 0; region < NbRegions; ++region) {
        const PaireDePoids& paire =
            poids.regions[static_cast<std::size_t>(region)]
                         [static_cast<std::size_t>(IndiceRegion(position, region))];
        milieu += paire.milieu;
        finale += paire.finale;
    }
    const auto globaux = Globaux(position);
    for (std::size_t k = 0; k < globaux.size(); ++k) {
        milieu += globaux[k] * poids.globaux[k].milieu;
        finale += globaux[k] * poids.globaux[k].finale;
    }
    const int pieces = Pieces(position);
    const int blanc =
        (milieu * pieces + finale * (PiecesAuDepart - pieces)) / (PiecesAuDepart * Echelle);
    const int score = position.trait == Camp::Blanc ? blanc : -blanc;
    return score - ValeurPendante * (position.trait == Camp::Blanc
                                         ? Pendantes<Camp::Blanc>(position)
                                         : Pendantes<Camp::Noir>(position));
}

} // namespace Expert
