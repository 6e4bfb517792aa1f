#include "expert/table.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Expert::Borne;
using Expert::CoupRange;
using Expert::Table;

// Every field comes back as it went in, at the ends of its range.
TEST(Table, RendCeQuOnYRange) {
    struct Cas {
        int score, profondeur;
        Borne borne;
        CoupRange coup;
    } cas[] = {
        {0, 0, Borne::Exacte, {}},
        {-29999, 1, Borne::Haute, {0, 53, 0xffff}},
        {29999, 64, Borne::Basse, {53, 0, 1}},
        {-1, 127, Borne::Exacte, {17, 22, 0x8001}},
    };
    Table table(1);
    std::uint64_t cle = 0x0123456789abcdef;
    for (const Cas& c : cas) {
        cle = cle * 6364136223846793005 + 1442695040888963407;
        table.Ranger(cle, c.score, c.profondeur, c.borne, c.coup);
        const auto lue = table.Chercher(cle);
        ASSERT_TRUE(lue.has_value()) << c.score;
        EXPECT_EQ(lue->score, c.score);
        EXPECT_EQ(lue->profondeur, c.profondeur);
        EXPECT_EQ(lue->borne, c.borne);
        EXPECT_EQ(lue->coup.depart, c.coup.depart);
        EXPECT_EQ(lue->coup.arrivee, c.coup.arrivee);
        EXPECT_EQ(lue->coup.prises, c.coup.prises);
    }
    // Another key of the same bucket is not the one stored.
    EXPECT_FALSE(table.Chercher(cle ^ (1ULL << 40)).has_value());
    table.Vider();
    EXPECT_FALSE(table.Chercher(cle).has_value());
}

// The same position stored again without a move keeps the one it had.
TEST(Table, LaMemePositionGardeSonCoup) {
    Table table(1);
    table.Ranger(42, 10, 3, Borne::Basse, {31, 27, 0});
    table.Ranger(42, -5, 5, Borne::Haute, {});
    const auto lue = table.Chercher(42);
    ASSERT_TRUE(lue.has_value());
    EXPECT_EQ(lue->score, -5);
    EXPECT_EQ(lue->coup.depart, 31);
    EXPECT_EQ(lue->coup.arrivee, 27);
}

// Threads write and read the same small table at once: whatever is found for a key is what
// some thread stored for that key, never half of another's entry.
TEST(Table, LesEcrituresSimultaneesNeSeMelangentPas) {
    constexpr int Fils = 4;
    constexpr std::uint64_t Cles = 1 << 17;
    constexpr int Tours = 6;
    Table table(1);
    // What a key's entry holds, derived from the key alone.
    const auto score = [](std::uint64_t cle) { return static_cast<int>(cle % 20011) - 10000; };
    const auto profondeur = [](std::uint64_t cle) { return static_cast<int>(cle % 61); };
    const auto melanger = [](std::uint64_t k) { return (k + 1) * 0x9e3779b97f4a7c15; };
    std::vector<int> fautes(Fils, 0);
    {
        std::vector<std::jthread> fils;
        for (int f = 0; f < Fils; ++f)
            fils.emplace_back([&, f] {
                for (int tour = 0; tour < Tours; ++tour)
                    for (std::uint64_t k = 0; k < Cles; ++k) {
                        const std::uint64_t cle =
                            melanger((k * 7 + static_cast<std::uint64_t>(f)) % Cles);
                        if ((k + static_cast<std::uint64_t>(tour)) % 2 == 0) {
                            table.Ranger(cle,
                                         score(cle),
                                         profondeur(cle),
                                         Borne::Exacte,
                                         {static_cast<std::uint8_t>(cle % 50), 0, 0});
                        } else if (const auto lue = table.Chercher(cle)) {
                            if (lue->score != score(cle) || lue->profondeur != profondeur(cle) ||
                                lue->coup.depart != cle % 50)
                                ++fautes[static_cast<std::size_t>(f)];
                        }
                    }
            });
    }
    for (int f = 0; f < Fils; ++f) EXPECT_EQ(fautes[static_cast<std::size_t>(f)], 0) << f;
}

} // namespace
