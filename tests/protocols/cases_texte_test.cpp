/*
 * Checks that a position written as one string, a letter for the side to move and then one for
 * each of the fifty squares, is read properly and written back unchanged in two alphabets. A row
 * with a FEN must match the position that Fen builds from it; a row without one must be refused
 * with a reason.
 */
#include "protocols/cases_texte.h"
#include "rules/outils.h"

namespace {

struct CasPosition {
    const Protocoles::Alphabet* alphabet;
    std::string texte;
    const char* fen; // the position read; nullptr when refused
    const char* pourquoi;
};

// A negative count would turn into a huge length in the cast.
std::string Cases(char lettre, int nombre) {
    return std::string(static_cast<std::size_t>(nombre), lettre);
}

// Letter n after the first stands for square n: in “Bb”, 44 times e, then “Weeee”, b is on square
// 1 and W on square 46.
const CasPosition CasPositions[] = {
    {&Protocoles::AlphabetHub,
     "W" + Cases('b', 20) + Cases('e', 10) + Cases('w', 20),
     "W:W31-50:B1-20",
     "the opening position"},
    {&Protocoles::AlphabetDxp,
     "Z" + Cases('z', 20) + Cases('e', 10) + Cases('w', 20),
     "B:W31-50:B1-20",
     "the same in DamExchange's letters, Black to move"},
    {&Protocoles::AlphabetHub,
     "Bb" + Cases('e', 44) + "Weeee",
     "B:WK46:B1",
     "a king, and a man that has yet to be crowned"},
    {&Protocoles::AlphabetHub, "W" + Cases('e', 49), nullptr, "a square missing"},
    {&Protocoles::AlphabetHub, "X" + Cases('e', 50), nullptr, "no side to move"},
    {&Protocoles::AlphabetHub, "W" + Cases('e', 49) + "z", nullptr, "another protocol's letter"},
    {&Protocoles::AlphabetDxp, "W" + Cases('e', 49) + "b", nullptr, "and the other way round"},
    {&Protocoles::AlphabetHub,
     "W" + std::string("w") + Cases('e', 49),
     nullptr,
     "a white man on its crowning row"},
    {&Protocoles::AlphabetHub,
     "W" + Cases('W', 21) + Cases('e', 29),
     nullptr,
     "twenty-one pieces of a side"},
};

TEST(CasesTexte, LesPositionsSontLuesEtReecrites) {
    for (const CasPosition& cas : CasPositions) {
        SCOPED_TRACE(cas.pourquoi);
        const auto lue = Protocoles::LirePosition(cas.texte, *cas.alphabet);
        if (!cas.fen) {
            ASSERT_TRUE(std::holds_alternative<std::string>(lue));
            EXPECT_TRUE(std::get<std::string>(lue).starts_with("Position"));
            continue;
        }
        // GoogleTest evaluates the streamed std::get only on failure, when the variant holds the
        // reason; on success it would throw.
        ASSERT_TRUE(std::holds_alternative<Dames::Position>(lue)) << std::get<std::string>(lue);
        EXPECT_EQ(std::get<Dames::Position>(lue), Fen(cas.fen));
        EXPECT_EQ(Protocoles::EcrirePosition(Fen(cas.fen), *cas.alphabet), cas.texte);
    }
}

} // namespace
