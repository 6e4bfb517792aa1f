#include "expert/temps.h"
#include "rules/outils.h"

namespace {

using namespace std::chrono_literals;
using Expert::LimitesDuCoup;
using Expert::Pendule;
using std::chrono::milliseconds;

const Dames::Position Depart = Dames::PositionDeDepart();

// Whatever the clock, the aim stays within the hard limit, and the hard limit within the
// ceiling and within a third of the time left.
TEST(Temps, LaLimiteTientToujours) {
    const Pendule pendules[] = {
        {60s, 0s, 200, 0ms},
        {180s, 2s, 0, 0ms},
        {15s, 0s, 0, 0ms},
        {300s, 0s, 0, 3s},
        {4s, 10s, 0, 3s},
        {90ms, 0s, 0, 0ms},
        {1s, 0s, 1, 0ms},
        {200s, 0s, 40, 0ms},
    };
    for (const Pendule& pendule : pendules)
        for (const char* fen : {"W:W31-50:B1-20", "W:W28,K50:B12,13"}) {
            SCOPED_TRACE(std::to_string(pendule.reste.count()) + " ms, " + fen);
            const auto limites = LimitesDuCoup(pendule, Fen(fen));
            EXPECT_GT(limites.vise.count(), 0);
            EXPECT_LE(limites.vise, limites.temps);
            if (pendule.plafond.count() > 0) {
                EXPECT_LE(limites.temps, pendule.plafond);
            }
            EXPECT_LE(limites.temps, std::max(pendule.reste / 3, milliseconds{2}));
        }
}

// The moves a game may still ask, not the control's count: with 200 moves to the control the
// engine spends as without a control, and a control close at hand shares what is left among
// its own moves.
TEST(Temps, LesCoupsAttendusPlutotQueLeControle) {
    const auto sansControle = LimitesDuCoup({60s, 0s, 0, 0ms}, Depart);
    EXPECT_EQ(LimitesDuCoup({60s, 0s, 200, 0ms}, Depart).vise, sansControle.vise);
    EXPECT_GT(sansControle.vise, 60s / 100);
    EXPECT_GT(LimitesDuCoup({60s, 0s, 10, 0ms}, Depart).vise, 2 * sansControle.vise);
    // Fewer pieces, fewer moves to come: more for each.
    EXPECT_GT(LimitesDuCoup({60s, 0s, 0, 0ms}, Fen("W:W28,32,K50:B12,13,19")).vise,
              sansControle.vise);
    // The increment comes back after the move: most of it may be spent.
    const auto avecIncrement = LimitesDuCoup({60s, 2s, 0, 0ms}, Depart);
    EXPECT_GT(avecIncrement.vise, sansControle.vise + 1s);
    EXPECT_LE(avecIncrement.vise, sansControle.vise + 2s);
}

// A game played at the aim of every move, each move overstepping it by a little: the clock
// never falls within the longest game a match plays, and most of it is used by the middle
// game, not kept to the end.
TEST(Temps, UnePartieEntiereTientSurLaPendule) {
    struct Cas {
        const char* quoi;
        Pendule pendule;
    } cas[] = {
        {"1 minute for 200 moves", {60s, 0s, 200, 0ms}},
        {"3 minutes + 2 s", {180s, 2s, 0, 0ms}},
        {"15 s for the game", {15s, 0s, 0, 0ms}},
    };
    constexpr int Coups = 150;
    constexpr milliseconds Depassement{3};
    for (const Cas& c : cas) {
        Pendule pendule = c.pendule;
        milliseconds utilise{0};
        for (int coup = 0; coup < Coups; ++coup) {
            pendule.coupsAvantControle =
                c.pendule.coupsAvantControle == 0 ? 0 : c.pendule.coupsAvantControle - coup;
            const auto pris = LimitesDuCoup(pendule, Depart).vise + Depassement;
            pendule.reste -= pris;
            ASSERT_GT(pendule.reste, 0ms) << c.quoi << ", move " << coup + 1;
            pendule.reste += pendule.increment;
            if (coup < 50) utilise += pris;
        }
        EXPECT_GT(utilise, c.pendule.reste * 2 / 5) << c.quoi;
    }
}

// With a fixed time a move, the next depth is not begun past half of it; on a clock, the aim
// is stretched when the best move changes late or its score drops, and shortened when one
// reply holds depth after depth.
TEST(Temps, LAllureSuitLaRecherche) {
    const Dames::Coup a =
        std::get<Dames::Coup>(Dames::LireCoup("32-28", Depart, Dames::Regles::Officielles));
    const Dames::Coup b =
        std::get<Dames::Coup>(Dames::LireCoup("33-28", Depart, Dames::Regles::Officielles));
    struct Profondeur {
        const Dames::Coup* coup;
        int score;
    };
    struct Cas {
        const char* quoi;
        std::vector<Profondeur> profondeurs;
        milliseconds ecoule;
        bool suffit;
    } cas[] = {
        {"steady, before half the aim", {{&a, 10}, {&a, 12}}, 240ms, false},
        {"steady, past half the aim", {{&a, 10}, {&a, 12}}, 260ms, true},
        {"the best move changes late",
         {{&a, 10}, {&a, 10}, {&a, 10}, {&a, 10}, {&b, 10}, {&a, 10}},
         400ms,
         false},
        {"the score drops", {{&a, 10}, {&a, 10}, {&a, -60}}, 400ms, false},
        {"one reply stands out",
         {{&a, 10}, {&a, 10}, {&a, 10}, {&a, 10}, {&a, 10}, {&a, 10}, {&a, 10}},
         200ms,
         true},
    };
    for (const Cas& c : cas) {
        Expert::Limites limites;
        limites.vise = 500ms;
        limites.temps = 2500ms;
        Expert::Allure allure(limites);
        bool suffit = false;
        for (std::size_t k = 0; k < c.profondeurs.size(); ++k)
            suffit = allure.Suffit(
                c.ecoule, *c.profondeurs[k].coup, c.profondeurs[k].score, static_cast<int>(k) + 1);
        EXPECT_EQ(suffit, c.suffit) << c.quoi;
    }
    Expert::Limites fixe;
    fixe.temps = 100ms;
    EXPECT_FALSE(Expert::Allure(fixe).Suffit(49ms, a, 0, 1));
    EXPECT_TRUE(Expert::Allure(fixe).Suffit(50ms, a, 0, 1));
}

} // namespace
