#pragma once

#include "endgames/index.h"

#include <cstdint>
#include <vector>

namespace Finales {

// The true result of a position for the side to move, without the counting draws (the 25-,
// 16- and 5-move rules), which the search applies itself.
enum class Valeur : std::uint8_t { Perte, Nulle, Gain };

constexpr Valeur Oppose(Valeur valeur) { return static_cast<Valeur>(2 - static_cast<int>(valeur)); }
const char* NomDe(Valeur valeur); // "gain", "nulle", "perte"

// The values of one material, two bits a position, in the order of its numbers.
class Valeurs {
public:
    Valeurs() = default;
    explicit Valeurs(const Materiel& materiel)
        : materiel_(materiel), indexeur_(materiel), octets_((indexeur_.Taille() + 3) / 4) {}

    const Materiel& Mat() const { return materiel_; }
    const Indexeur& Index() const { return indexeur_; }
    std::uint64_t Taille() const { return indexeur_.Taille(); }
    Valeur Lire(std::uint64_t indice) const {
        return static_cast<Valeur>((octets_[indice / 4] >> (2 * (indice % 4))) & 3);
    }
    void Ecrire(std::uint64_t indice, Valeur valeur) {
        std::uint8_t& octet = octets_[indice / 4];
        const int decalage = static_cast<int>(2 * (indice % 4));
        octet = static_cast<std::uint8_t>((octet & ~(3 << decalage)) |
                                          (static_cast<int>(valeur) << decalage));
    }
    const std::vector<std::uint8_t>& Octets() const { return octets_; }
    std::vector<std::uint8_t>& Octets() { return octets_; }

private:
    Materiel materiel_;
    Indexeur indexeur_{Materiel{}};
    std::vector<std::uint8_t> octets_;
};

} // namespace Finales
