#include "draughts/outils.h"
#include "expert/moteur.h"
#include "finales/tables.h"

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
