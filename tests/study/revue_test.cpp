#include "game/pdn/fichiers.h"
#include "rules/notation.h"
#include "rules/rafles.h"
#include "study/revue.h"
#include "study/revue_en_fond.h"
#include "study/score.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <tuple>

namespace {

// The first game of a fixture, played out; a file that cannot be read fails the test.
Dames::Partie PartieDe(const std::string& nom) {
    const auto lues = LireFichierPdn(Fixture("pdn/" + nom));
    const auto* parties = std::get_if<std::vector<Dames::PartiePdn>>(&lues);
    if (parties == nullptr || parties->empty()) {
        ADD_FAILURE() << nom;
        return {};
    }
    const auto jouee = Dames::PartieJouee(parties->front());
    if (const auto* erreur = std::get_if<std::string>(&jouee)) ADD_FAILURE() << *erreur;
    const auto* partie = std::get_if<Dames::Partie>(&jouee);
    return partie ? *partie : Dames::Partie{};
}

// A fixed depth: the same marks on every machine, however busy.
const Expert::Limites Profondeur8{.profondeur = 8};

std::vector<Etude::CoupRevu> Revoir(const Dames::Partie& partie) {
    Etude::Revue revue;
    auto revus = revue.Revoir(partie, Profondeur8);
    EXPECT_TRUE(revus.has_value());
    return revus.value_or(std::vector<Etude::CoupRevu>{});
}

// What a review says of each move, to compare two reviews whole.
std::vector<std::string> Dit(const std::optional<std::vector<Etude::CoupRevu>>& revus) {
    std::vector<std::string> dit;
    for (const Etude::CoupRevu& revu : revus.value_or(std::vector<Etude::CoupRevu>{}))
        dit.push_back(revu.texte + " " + std::to_string(revu.score) + " " +
                      std::to_string(revu.apres) + " " + std::string(TexteMarque(revu.marque)) +
                      " " + revu.meilleur);
    return dit;
}

TEST(Chance, LesMarquesSelonLaChancePerdue) {
    struct Cas {
        double perte;
        Etude::Marque marque;
    } cas[] = {
        {-0.3, Etude::Marque::Aucune}, // the move turned out better than the engine's
        {0.0, Etude::Marque::Aucune},
        {0.0249, Etude::Marque::Aucune},
        {0.025, Etude::Marque::Imprecision},
        {0.0599, Etude::Marque::Imprecision},
        {0.06, Etude::Marque::Erreur},
        {0.1399, Etude::Marque::Erreur},
        {0.14, Etude::Marque::Gaffe},
        {1.0, Etude::Marque::Gaffe},
    };
    for (const Cas& c : cas) EXPECT_EQ(Etude::MarqueDeLaPerte(c.perte), c.marque) << c.perte;
    EXPECT_DOUBLE_EQ(Etude::ChanceDeGain(0), 0.5);
    EXPECT_DOUBLE_EQ(Etude::ChanceDeGain(137) + Etude::ChanceDeGain(-137), 1.0);
    // Two men thrown away in a level position are a blunder, a quarter of a man is not.
    EXPECT_GE(Etude::ChanceDeGain(0) - Etude::ChanceDeGain(-200), Etude::PerteGaffe);
    EXPECT_LT(Etude::ChanceDeGain(0) - Etude::ChanceDeGain(-20), Etude::PerteImprecision);
    // A win found is a certainty, and the map does not overflow there.
    EXPECT_NEAR(Etude::ChanceDeGain(Expert::Gain - 3), 1.0, 1e-9);
    EXPECT_NEAR(Etude::ChanceDeGain(-Expert::Gain), 0.0, 1e-9);
}

TEST(Chance, LesScoresEnPions) {
    struct Cas {
        int centiemes;
        const char* texte;
    } cas[] = {
        {120, "+1,2"},
        {-36, "-0,4"},
        {-4, "0,0"},
        {4, "0,0"},
        {5, "+0,1"},
        {1000, "+10,0"},
        {Expert::Gain - 7, "gain des Blancs"},
        {-(Expert::Gain - 7), "gain des Noirs"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Etude::TexteScore(c.centiemes), c.texte) << c.centiemes;
}

// 28-23 lets Black take two men at once; the capture that follows is forced and unmarked.
TEST(RevuePartie, DeuxPionsPerdusSurUnCoupForceSontUneGaffe) {
    const auto revus = Revoir(PartieDe("gaffe.pdn"));
    ASSERT_EQ(revus.size(), 6u);
    EXPECT_EQ(revus[2].texte, "28-23");
    EXPECT_EQ(revus[2].camp, Dames::Camp::Blanc);
    EXPECT_EQ(revus[2].marque, Etude::Marque::Gaffe);
    EXPECT_NE(revus[2].meilleur, "28-23");
    EXPECT_FALSE(revus[2].meilleur.empty());
    EXPECT_LE(revus[2].apres, revus[2].score - 150);
    EXPECT_EQ(revus[3].texte, "18x40");
    EXPECT_EQ(revus[3].marque, Etude::Marque::Aucune);
    // The only move is worth what follows it, not the engine's quick look at it.
    EXPECT_EQ(revus[3].score, revus[3].apres);
    EXPECT_EQ(revus[3].score, -revus[4].score);
}

TEST(RevuePartie, LesPartiesDeMaitresNontPasDeGaffe) {
    for (const char* nom : {"georgiev_chizhov_2013.pdn", "schwarzman_chizhov_2007.pdn"}) {
        const Dames::Partie partie = PartieDe(nom);
        const auto revus = Revoir(partie);
        ASSERT_EQ(revus.size(), partie.coups.size()) << nom;
        const auto gaffes = std::count_if(revus.begin(), revus.end(), [](const auto& revu) {
            return revu.marque == Etude::Marque::Gaffe;
        });
        const auto marques = std::count_if(revus.begin(), revus.end(), [](const auto& revu) {
            return revu.marque != Etude::Marque::Aucune;
        });
        EXPECT_EQ(gaffes, 0) << nom;
        EXPECT_LE(marques * 10, static_cast<long>(revus.size())) << nom;
        // Each move's score after it is the next position's score, seen from the other side.
        for (std::size_t k = 0; k + 1 < revus.size(); ++k)
            EXPECT_EQ(revus[k].apres, -revus[k + 1].score) << nom << " " << k;
    }
}

TEST(RevuePartie, LesReglesDeLaPartie) {
    EXPECT_EQ(Etude::ReglesDeLaPartie(PartieDe("gaffe.pdn")), Dames::Regles::Officielles);
    // A capture of fewer pieces than the most, which only the game's own rules allow.
    EXPECT_EQ(Etude::ReglesDeLaPartie(PartieDe("classique_ouverture.pdn")),
              Dames::Regles::Classiques);
}

TEST(RevuePartie, ProgressionEtArret) {
    const Dames::Partie partie = PartieDe("gaffe.pdn");
    std::vector<std::size_t> faites;
    Etude::Revue revue;
    EXPECT_TRUE(revue.Revoir(partie, Profondeur8, [&](std::size_t fait, std::size_t total) {
        EXPECT_EQ(total, partie.coups.size() + 1);
        faites.push_back(fait);
    }));
    EXPECT_EQ(faites, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7}));

    // Stopped from its progress, as the window's cancel does, it stops there.
    Etude::Revue arretee;
    std::size_t vues = 0;
    EXPECT_FALSE(arretee.Revoir(partie, Profondeur8, [&](std::size_t, std::size_t) {
        ++vues;
        arretee.Arreter();
    }));
    EXPECT_EQ(vues, 1u);
}

// The games of a file go through one engine, each reviewed as if alone: the same game again,
// whose positions the table would still hold, and shallower, then deeper, on a table sized for
// each.
TEST(RevuePartie, ChaquePartieDUnFichierEstRevueCommeSiElleEtaitSeule) {
    const Dames::Partie gaffe = PartieDe("gaffe.pdn");
    const Dames::Partie maitres = PartieDe("georgiev_chizhov_2013.pdn");
    const Expert::Limites profondeur2{.profondeur = 2};
    const struct {
        const Dames::Partie& partie;
        const Expert::Limites& limites;
    } suite[] = {
        {gaffe, Profondeur8},
        {gaffe, Profondeur8},
        {maitres, profondeur2},
        {gaffe, profondeur2},
        {gaffe, Profondeur8},
    };
    Etude::Revue fichier;
    for (std::size_t k = 0; k < std::size(suite); ++k) {
        SCOPED_TRACE(k);
        Etude::Revue seule;
        const auto attendu = Dit(seule.Revoir(suite[k].partie, suite[k].limites));
        ASSERT_FALSE(attendu.empty());
        EXPECT_EQ(Dit(fichier.Revoir(suite[k].partie, suite[k].limites)), attendu);
    }
}

// A budget of nodes makes the review the same however often it is made, whichever thread
// makes it and whatever came before: alone, after another game on the same engine, and on
// the engine service's thread as the window reviews.
TEST(RevuePartie, UnBudgetDeNoeudsDonneToujoursLaMemeRevue) {
    const Dames::Partie partie = PartieDe("georgiev_chizhov_2013.pdn");
    const Expert::Limites budget = Etude::LimitesDeRevue(20'000);
    Etude::Revue seule;
    const auto attendu = Dit(seule.Revoir(partie, budget));
    ASSERT_EQ(attendu.size(), partie.coups.size());

    Etude::Revue apresUneAutre;
    ASSERT_TRUE(apresUneAutre.Revoir(PartieDe("gaffe.pdn"), budget));
    EXPECT_EQ(Dit(apresUneAutre.Revoir(partie, budget)), attendu);

    std::promise<std::optional<std::vector<Etude::CoupRevu>>> fin;
    Etude::RevueEnFond enFond(partie, budget, {}, [&](auto revus) { fin.set_value(revus); });
    EXPECT_EQ(Dit(fin.get_future().get()), attendu);
}

// Each side's marks and accuracy, from the chance its moves lost on average.
TEST(RevuePartie, LeBilanDeChaqueCamp) {
    const auto coup = [](Dames::Camp camp, Etude::Marque marque, double perte) {
        Etude::CoupRevu revu;
        revu.camp = camp;
        revu.marque = marque;
        revu.perte = perte;
        return revu;
    };
    const std::vector<Etude::CoupRevu> revus = {
        coup(Dames::Camp::Blanc, Etude::Marque::Aucune, 0.0),
        coup(Dames::Camp::Noir, Etude::Marque::Gaffe, 0.3),
        coup(Dames::Camp::Blanc, Etude::Marque::Erreur, 0.1),
        coup(Dames::Camp::Noir, Etude::Marque::Imprecision, 0.03),
        coup(Dames::Camp::Noir, Etude::Marque::Aucune, 0.0),
    };
    const Etude::BilanCamp blancs = Etude::BilanDe(revus, Dames::Camp::Blanc);
    EXPECT_EQ(std::tuple(blancs.imprecisions, blancs.erreurs, blancs.gaffes), std::tuple(0, 1, 0));
    ASSERT_TRUE(blancs.precision);
    EXPECT_NEAR(*blancs.precision, 100 * std::exp(-4 * 0.05), 1e-9);
    const Etude::BilanCamp noirs = Etude::BilanDe(revus, Dames::Camp::Noir);
    EXPECT_EQ(std::tuple(noirs.imprecisions, noirs.erreurs, noirs.gaffes), std::tuple(1, 0, 1));
    EXPECT_NEAR(*noirs.precision, 100 * std::exp(-4 * 0.11), 1e-9);
    EXPECT_FALSE(Etude::BilanDe({revus[0]}, Dames::Camp::Noir).precision);
    EXPECT_DOUBLE_EQ(Etude::Precision(0.0), 100.0);
}

// The reviewed game written out: each move's mark and score, the better move as a variation,
// which any reader passes over.
TEST(RevuePartie, LExportPdnAnnote) {
    const Dames::Partie partie = PartieDe("gaffe.pdn");
    Dames::Effort sansFin(Dames::EffortDeLecture);
    Dames::PartiePdn ecrite = *Dames::PartieEcrite(partie, sansFin);
    const std::vector<Etude::CoupRevu> revus = Revoir(partie);
    Etude::AnnoterPartie(ecrite, revus);
    const std::string pdn = Dames::EcrirePdn(ecrite);
    EXPECT_NE(pdn.find("2. 28-23 $4 {[%eval -"), std::string::npos) << pdn;
    EXPECT_NE(pdn.find("(2. " + revus[2].meilleur + " {[%eval "), std::string::npos) << pdn;
    const auto marques = std::count_if(revus.begin(), revus.end(), [](const Etude::CoupRevu& c) {
        return c.marque != Etude::Marque::Aucune;
    });
    EXPECT_EQ(std::count(pdn.begin(), pdn.end(), '{'), 6 + marques) << pdn;
    const auto relues = Dames::LirePdn(pdn);
    ASSERT_TRUE(std::holds_alternative<std::vector<Dames::PartiePdn>>(relues));
    const auto relue = Dames::PartieJouee(std::get<std::vector<Dames::PartiePdn>>(relues)[0]);
    ASSERT_TRUE(std::holds_alternative<Dames::Partie>(relue));
    EXPECT_EQ(std::get<Dames::Partie>(relue), partie);
}

} // namespace
