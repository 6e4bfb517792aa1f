#include "endgames/tables.h"
#include "expert/moteur.h"
#include "rules/outils.h"

namespace {

// Five pieces, out of the tables the program comes with, where every capture leads into
// them: the search sees the table's win at once, without the tables only a man or so more.
TEST(ExpertFinales, UneRechercheQuiMeneDansLesTables) {
    const Dames::Position position = Fen("W:W6,K30:B13,K17,18");
    const Finales::Tables& tables = Finales::TablesCommunes();
    ASSERT_EQ(tables.PiecesMax(), 4);
    ASSERT_FALSE(tables.Sonder(position));
    Expert::Moteur moteur(1);
    const auto avec = moteur.Chercher(position, Dames::Regles::Officielles, {}, {.profondeur = 3});
    EXPECT_GT(avec.dernier.score, Expert::GainDeTable - 2000);
    EXPECT_FALSE(Expert::EstGain(avec.dernier.score));
    Dames::Position apres = position;
    apres.Jouer(avec.coup);
    EXPECT_EQ(tables.Sonder(apres), Finales::Valeur::Perte);

    moteur.UtiliserFinales(nullptr);
    moteur.NouvellePartie();
    const auto sans = moteur.Chercher(position, Dames::Regles::Officielles, {}, {.profondeur = 3});
    EXPECT_LT(sans.dernier.score, 1000);
}

} // namespace

namespace {

// At the root of an ending the tables hold, the move played keeps the value, however shallow
// the search.
TEST(ExpertFinales, LeCoupJoueGardeLaValeurDesTables) {
    const Finales::Tables& tables = Finales::TablesCommunes();
    for (const char* fen : {"W:W28,K50:B12,13",
                            "W:WK46,K37:BK3",
                            "B:WK46,K37:BK3",
                            "W:WK46:B5",
                            "B:W28,K50:B12,13"}) {
        const Dames::Position position = Fen(fen);
        const auto valeur = tables.Sonder(position);
        ASSERT_TRUE(valeur) << fen;
        for (int profondeur : {1, 4}) {
            Expert::Moteur moteur(1);
            const auto resultat = moteur.Chercher(
                position, Dames::Regles::Officielles, {}, {.profondeur = profondeur});
            ASSERT_TRUE(resultat.trouve) << fen;
            Dames::Position apres = position;
            apres.Jouer(resultat.coup);
            const auto suite =
                apres.De(apres.trait) ? tables.Sonder(apres) : Finales::Valeur::Perte;
            EXPECT_EQ(suite, Finales::Oppose(*valeur)) << fen << " " << profondeur;
        }
    }
}

} // namespace
