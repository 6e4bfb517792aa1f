#include "expert/table.h"

#include <bit>

namespace Expert {

Table::Table(std::size_t tailleMo) { Redimensionner(tailleMo); }

// A power of two of buckets, so that a key's low bits index it.
void Table::Redimensionner(std::size_t tailleMo) {
    const std::size_t octets = std::max<std::size_t>(tailleMo, 1) << 20;
    const std::size_t nombre = std::bit_floor(octets / sizeof(Seau));
    seaux_.assign(nombre, Seau{});
    masque_ = nombre - 1;
}

void Table::Vider() { std::fill(seaux_.begin(), seaux_.end(), Seau{}); }

const Entree* Table::Chercher(std::uint64_t cle) const {
    for (const Entree& entree : SeauDe(cle).entrees)
        if (entree.borne != Borne::Aucune && entree.verification == Verification(cle))
            return &entree;
    return nullptr;
}

void Table::Ranger(std::uint64_t cle, int score, int profondeur, Borne borne, CoupRange coup) {
    Seau& seau = seaux_[cle & masque_];
    Entree* place = &seau.entrees[0];
    int pire = 1 << 30;
    for (Entree& entree : seau.entrees) {
        if (entree.borne == Borne::Aucune || entree.verification == Verification(cle)) {
            place = &entree;
            break;
        }
        // An entry of an earlier search counts as eight plies shallower.
        const int valeur = entree.profondeur - 8 * static_cast<std::uint8_t>(age_ - entree.age);
        if (valeur < pire) {
            pire = valeur;
            place = &entree;
        }
    }
    // The same position keeps its move when the new search found none.
    if (!coup.Existe() && place->verification == Verification(cle)) coup = place->coup;
    *place = {Verification(cle),
              static_cast<std::int16_t>(score),
              static_cast<std::int8_t>(profondeur),
              borne,
              coup,
              age_};
}

} // namespace Expert
