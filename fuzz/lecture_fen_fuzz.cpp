#include "proprietes.h"
#include "rules/fen.h"

namespace {

// What every position read must be: each side within its twenty pieces, on dark squares,
// apart, with kings only where there are pieces and no man on its crowning row.
bool Possible(const Dames::Position& position) {
    const Dames::Bitboard blancs = position.De(Dames::Camp::Blanc);
    const Dames::Bitboard noirs = position.De(Dames::Camp::Noir);
    const Dames::Bitboard pions = position.Occupees() & ~position.dames;
    return (blancs & noirs) == 0 && (position.Occupees() & ~Dames::Damier) == 0 &&
           (position.dames & ~position.Occupees()) == 0 &&
           Dames::Compter(blancs) <= Dames::MaxPieces &&
           Dames::Compter(noirs) <= Dames::MaxPieces &&
           (pions & blancs & Dames::RangeesDames[0]) == 0 &&
           (pions & noirs & Dames::RangeesDames[1]) == 0;
}

} // namespace

// Any bytes as a FEN. A refusal says why; a position read is one the rules can play, and
// written then read again it is the same position, written the same way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const auto lue = Dames::LireFen(Octets(donnees, taille));
    if (const auto* raison = std::get_if<std::string>(&lue)) {
        Exiger(!raison->empty());
        return 0;
    }
    const Dames::Position& position = std::get<Dames::Position>(lue);
    Exiger(Possible(position));
    const std::string ecrite = Dames::EcrireFen(position);
    Exiger(Dames::RessembleAFen(ecrite));
    const auto relue = Dames::LireFen(ecrite);
    const auto* autre = std::get_if<Dames::Position>(&relue);
    Exiger(autre != nullptr && *autre == position && Dames::EcrireFen(*autre) == ecrite);
    return 0;
}
