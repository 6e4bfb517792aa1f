#include "expert/force.h"
#include "expert/moteur.h"
#include "rules/outils.h"

namespace {

using namespace Dames;

TEST(Force, LesEchelonsSeLisentDeUnAuMoteurEntier) {
    struct Cas {
        const char* texte;
        std::optional<int> force;
    } cas[] = {
        {"1", 1},
        {"11", 11},
        {"0", std::nullopt},
        {"12", std::nullopt},
        {"-1", std::nullopt},
        {"+3", std::nullopt},
        {"3 ", std::nullopt},
        {"", std::nullopt},
        {"deux", std::nullopt},
    };
    for (const Cas& c : cas) EXPECT_EQ(Expert::LireForce(c.texte), c.force) << c.texte;
    EXPECT_EQ(Expert::RefusForce("0"), "La force de l'expert va de 1 à 11, pas « 0 ».");
}

// Each step below the whole engine is bounded by its own budget, and the budgets grow up the
// ladder: a weaker step never thinks longer.
TEST(Force, LesEchelonsSontBornesEtCroissent) {
    const Expert::Force& entier = Expert::ForceDe(Expert::ForceComplete);
    EXPECT_EQ(entier.noeuds, 0u);
    EXPECT_EQ(entier.profondeur, 0);
    EXPECT_EQ(entier.bruit, 0);
    EXPECT_EQ(entier.prises, 0);
    EXPECT_FALSE(Expert::AffaiblissementDe(Expert::ForceComplete, 7).Actif());
    for (int n = 1; n < Expert::ForceComplete; ++n) {
        const Expert::Force& force = Expert::ForceDe(n);
        EXPECT_TRUE(force.noeuds > 0 || force.profondeur > 0) << n;
        const Expert::Force& suivante = Expert::ForceDe(n + 1);
        EXPECT_LE(suivante.bruit, force.bruit) << n;
        if (force.profondeur > 0 && suivante.profondeur > 0) {
            EXPECT_GE(suivante.profondeur, force.profondeur) << n;
        }
        if (force.noeuds > 0 && suivante.noeuds > 0) {
            EXPECT_GT(suivante.noeuds, force.noeuds) << n;
        }
    }
}

// Material and men's advance, from the side to move's view; the drawn short endings are level.
TEST(Force, LeJugementLePlusSimple) {
    struct Cas {
        const char* fen;
        int score;
    } cas[] = {
        {"W:W31-50:B1-20", 0},
        {"W:W46:B5,10", -103}, // a man down; Black's man on 10 has gone one row
        {"B:W46:B5,10", 103},  // the same seen from Black
        {"W:WK46,47:B5", 300}, // a king is three men
        {"W:WK46,K47:BK5", 0}, // two kings against one: drawn
    };
    for (const Cas& c : cas) EXPECT_EQ(Expert::EvaluerMateriel(Fen(c.fen)), c.score) << c.fen;
}

// The noise: the same for the same position and graine, within its reach, and another graine
// draws otherwise somewhere.
TEST(Force, LeBruitEstSeme) {
    const Position depart = PositionDeDepart();
    const Expert::Affaiblissement a{Expert::Jugement::Materiel, 50, 0, 1};
    const Expert::Affaiblissement b{Expert::Jugement::Materiel, 50, 0, 2};
    EXPECT_EQ(Expert::EvaluerAffaibli(depart, a, nullptr),
              Expert::EvaluerAffaibli(depart, a, nullptr));
    bool differe = false;
    ListeCoups coups;
    GenererCoups(depart, Regles::Officielles, coups);
    for (const Coup& coup : coups) {
        Position apres = depart;
        apres.Jouer(coup);
        const int simple = Expert::EvaluerMateriel(apres);
        const int bruite = Expert::EvaluerAffaibli(apres, a, nullptr);
        EXPECT_LE(std::abs(bruite - simple), 50);
        differe = differe || bruite != Expert::EvaluerAffaibli(apres, b, nullptr);
    }
    EXPECT_TRUE(differe);
}

// A step with a graine plays the same game again; another graine plays another one somewhere.
TEST(Force, UnePartieSeRejoueAvecLaMemeGraine) {
    const auto jouer = [](int force, std::uint64_t graine) {
        Expert::Moteur moteur(1);
        moteur.ChoisirForce(force, graine);
        std::vector<Coup> coups;
        Position position = PositionDeDepart();
        for (int ply = 0; ply < 16; ++ply) {
            const auto resultat = moteur.Chercher(position, Regles::Officielles, {}, {});
            if (!resultat.trouve) break;
            coups.push_back(resultat.coup);
            position.Jouer(resultat.coup);
        }
        return coups;
    };
    for (int force : {1, 3, 6}) {
        SCOPED_TRACE(force);
        const auto une = jouer(force, 11);
        EXPECT_EQ(une.size(), 16u);
        EXPECT_EQ(une, jouer(force, 11));
        bool autre = false;
        for (std::uint64_t graine = 12; graine < 20 && !autre; ++graine)
            autre = jouer(force, graine) != une;
        EXPECT_TRUE(autre);
    }
}

} // namespace
