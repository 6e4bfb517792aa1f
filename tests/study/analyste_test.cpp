#include "rules/notation.h"
#include "rules/outils.h"
#include "study/analyste.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

// The analyst and the word it sends after each depth, which a test waits for.
class Analystes : public ::testing::Test {
protected:
    std::mutex verrou;
    std::condition_variable reveil;
    int nouvelles = 0;
    Etude::Analyste analyste{[this] {
                                 std::lock_guard garde(verrou);
                                 ++nouvelles;
                                 reveil.notify_all();
                             },
                             {.profondeur = 4}};

    // The analysis of that position once finished; a hung one fails the test.
    Etude::Analyse Finie(std::uint64_t demande) {
        std::unique_lock garde(verrou);
        const bool finie = reveil.wait_for(garde, std::chrono::minutes(1), [&] {
            const Etude::Analyse a = analyste.Derniere();
            return a.demande == demande && a.finie;
        });
        EXPECT_TRUE(finie);
        return analyste.Derniere();
    }

    static Dames::Position Apres(Dames::Position position, const Dames::Coup& coup) {
        position.Jouer(coup);
        return position;
    }
    static std::string Note(const Dames::Position& position, const Dames::Coup& coup) {
        return Dames::NoterCoupDeLaPartie(coup, position);
    }
};

// Every legal move scored at the deepest depth, best first: the move of gaffe.pdn that lets
// Black take two men at once, 28-23 18x40, is the last by two men.
TEST_F(Analystes, ChaqueCoupEstNoteLeMeilleurDAbord) {
    const Dames::Position position = Fen("W:W28,31,32,34,38,42,43,47,48:B1,2,7,8,9,12,13,17,18");
    const auto demande = analyste.Analyser(position, Dames::Regles::Officielles, {});
    const Etude::Analyse analyse = Finie(demande);
    EXPECT_EQ(analyse.position, position);
    EXPECT_EQ(analyse.profondeur, 4);
    EXPECT_TRUE(analyse.aLaLimite);
    ASSERT_EQ(analyse.coups.size(), Notes(position, Dames::Regles::Officielles).size());
    for (std::size_t k = 1; k < analyse.coups.size(); ++k)
        EXPECT_GE(analyse.coups[k - 1].score, analyse.coups[k].score);
    for (const auto& coup : analyse.coups) EXPECT_EQ(coup.variante.front(), coup.coup);
    const auto& pire = analyse.coups.back();
    EXPECT_EQ(Note(position, pire.coup), "28-23");
    EXPECT_EQ(Note(Apres(position, pire.coup), pire.variante[1]), "18x40");
    EXPECT_LE(pire.score, analyse.coups.front().score - 150);
    EXPECT_GE(nouvelles, 4);
}

// A position given while the analyst thinks replaces the one before: only its analysis
// is kept, and a position without a move is finished at once, with nothing to say.
TEST_F(Analystes, LaDernierePositionDonneeRemplaceLesAutres) {
    analyste.Analyser(Dames::PositionDeDepart(), Dames::Regles::Officielles, {});
    const Dames::Position bloquee = Fen("B:W50:B45");
    const auto demande = analyste.Analyser(bloquee, Dames::Regles::Officielles, {});
    const Etude::Analyse analyse = Finie(demande);
    EXPECT_EQ(analyse.position, bloquee);
    EXPECT_TRUE(analyse.coups.empty());
    EXPECT_FALSE(analyse.aLaLimite);
}

// Out of time, the analysis keeps the last depth it finished whole, the first at least, and
// stops there; its limits hold for the positions given after them.
TEST_F(Analystes, LeTempsArreteLAnalyse) {
    analyste.Limiter({.profondeur = Expert::ProfondeurMax, .temps = std::chrono::milliseconds(1)});
    const Dames::Position depart = Dames::PositionDeDepart();
    const Etude::Analyse analyse = Finie(analyste.Analyser(depart, Dames::Regles::Officielles, {}));
    EXPECT_TRUE(analyse.aLaLimite);
    EXPECT_GE(analyse.profondeur, 1);
    EXPECT_LT(analyse.profondeur, Expert::ProfondeurMax);
    EXPECT_EQ(analyse.coups.size(), Notes(depart, Dames::Regles::Officielles).size());
    for (const auto& coup : analyse.coups) EXPECT_EQ(coup.variante.front(), coup.coup);
}

// Suspended, the analyst drops what it was doing; given a position again, it starts anew.
TEST_F(Analystes, SuspenduPuisRelance) {
    analyste.Analyser(Dames::PositionDeDepart(), Dames::Regles::Classiques, {});
    analyste.Suspendre();
    const Dames::Position position = Fen("W:W28:B23");
    const Etude::Analyse analyse =
        Finie(analyste.Analyser(position, Dames::Regles::Classiques, {}));
    ASSERT_EQ(analyse.coups.size(), 1u);
    EXPECT_EQ(Note(position, analyse.coups[0].coup), "28x19");
    EXPECT_TRUE(Expert::EstGain(analyse.coups[0].score));
}

} // namespace
