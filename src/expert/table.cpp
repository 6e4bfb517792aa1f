/*
 * Stores search results as pairs of atomic words in buckets found by the low bits of the
 * position's key. Ranger packs an entry and stores it beside its xor with the key; Chercher undoes
 * the xor and unpacks only a pair that gives the key back. An empty place is all zeros, which
 * unpacks to Borne::Aucune, and both rely on that. The array's pointer and size are not atomic, so
 * resizing must not overlap a search.
 */
#include "expert/table.h"

#include <algorithm>
#include <bit>

namespace Expert {

namespace {

// Sixty-two bits: the score, the depth, the bound, the age, then the move's squares (below
// 64) and fold.
std::uint64_t Emballer(const Entree& entree) {
    // The casts to unsigned come first so that a negative value does not spread its sign over the
    // fields above: a score of -5 goes in as 0xfffb, and Deballer's cast to int16_t makes it -5
    // again.
    return std::uint64_t{static_cast<std::uint16_t>(entree.score)} |
           std::uint64_t{static_cast<std::uint8_t>(entree.profondeur)} << 16 |
           std::uint64_t{static_cast<std::uint8_t>(entree.borne)} << 24 |
           std::uint64_t{entree.age} << 26 | std::uint64_t{entree.coup.depart & 63u} << 34 |
           std::uint64_t{entree.coup.arrivee & 63u} << 40 | std::uint64_t{entree.coup.prises} << 46;
}

Entree Deballer(std::uint64_t mot) {
    Entree entree;
    entree.score = static_cast<std::int16_t>(mot & 0xffff);
    entree.profondeur = static_cast<std::int8_t>((mot >> 16) & 0xff);
    entree.borne = static_cast<Borne>((mot >> 24) & 3);
    entree.age = static_cast<std::uint8_t>((mot >> 26) & 0xff);
    entree.coup.depart = static_cast<std::uint8_t>((mot >> 34) & 63);
    entree.coup.arrivee = static_cast<std::uint8_t>((mot >> 40) & 63);
    entree.coup.prises = static_cast<std::uint16_t>((mot >> 46) & 0xffff);
    return entree;
}

constexpr auto Libre = std::memory_order_relaxed;

} // namespace

Table::Table(std::size_t tailleMo) { Redimensionner(tailleMo); }

// A power of two of buckets, so that a key's low bits index it.
void Table::Redimensionner(std::size_t tailleMo) {
    // At least one megabyte, then rounded down: 100 of them make 1638400 buckets of 64 bytes, of
    // which bit_floor keeps 1048576. The new array starts zeroed, so resizing also empties the
    // table.
    const std::size_t octets = std::max<std::size_t>(tailleMo, 1) << 20;
    nombre_ = std::bit_floor(octets / sizeof(Seau));
    seaux_ = std::make_unique<Seau[]>(nombre_);
}

void Table::Vider() {
    for (std::uint64_t k = 0; k < nombre_; ++k)
        for (Case& place : seaux_[k].cases) {
            place.melange.store(0, Libre);
            place.contenu.store(0, Libre);
        }
}

std::optional<Entree> Table::Chercher(std::uint64_t cle) const {
    for (const Case& place : seaux_[cle & (nombre_ - 1)].cases) {
        const std::uint64_t contenu = place.contenu.load(Libre);
        if ((place.melange.load(Libre) ^ contenu) != cle) continue;
        const Entree entree = Deballer(contenu);
        // A key of 0 matches an empty place, since 0 ^ 0 is 0; the bound tells the two apart.
        if (entree.borne != Borne::Aucune) return entree;
    }
    return std::nullopt;
}

void Table::Ranger(std::uint64_t cle, int score, int profondeur, Borne borne, CoupRange coup) {
    Seau& seau = seaux_[cle & (nombre_ - 1)];
    Case* place = &seau.cases[0];
    Entree ancienne;
    bool meme = false;
    int pire = 1 << 30;
    for (Case& candidate : seau.cases) {
        const std::uint64_t contenu = candidate.contenu.load(Libre);
        const Entree entree = Deballer(contenu);
        // When the loop ends without a break, the last candidate has left this false, so the move
        // of an evicted stranger is not kept below.
        meme = (candidate.melange.load(Libre) ^ contenu) == cle;
        if (entree.borne == Borne::Aucune || meme) {
            place = &candidate;
            ancienne = entree;
            break;
        }
        // An entry of an earlier search counts as eight plies shallower.
        const int valeur = entree.profondeur - 8 * static_cast<std::uint8_t>(age_ - entree.age);
        // The age difference wraps at 256, so age 255 seen from age 1 is two searches old. A depth
        // of 12 from the previous search weighs 4 and goes before a depth of 5 from this one.
        if (valeur < pire) {
            pire = valeur;
            place = &candidate;
        }
    }
    // The same position keeps its move when the new search found none.
    if (!coup.Existe() && meme) coup = ancienne.coup;
    const std::uint64_t contenu = Emballer({static_cast<std::int16_t>(score),
                                            static_cast<std::int8_t>(profondeur),
                                            borne,
                                            coup,
                                            age_});
    place->melange.store(cle ^ contenu, Libre);
    place->contenu.store(contenu, Libre);
}

} // namespace Expert
