#include "game/board/passerelle.h"
#include "rules/notation.h"
#include "support/fichiers.h"
#include "support/jeu_test.h"

namespace {

// A new game at level 1, the panel thinking three plies after each move: the same figures
// on every machine.
class PanneauAnalyse : public JeuTest {
protected:
    PanneauAnalyse() {
        jeu.Analyse.Limites = {.profondeur = 3};
        jeu.DebutPartie();
    }

    // Handles the analyst's words until it has finished the position it was last given.
    void AttendreLaFin() {
        for (;;) {
            const Etude::Analyse analyse = jeu.Analyse.Analyste->Derniere();
            if (analyse.demande == jeu.Analyse.Demande && analyse.finie &&
                !jeu.Analyse.Panneau.Profondeur.empty())
                return;
            ASSERT_TRUE(plateforme.AttendreSignal());
        }
    }
};

TEST_F(PanneauAnalyse, FermeParDefautSansMoteur) {
    EXPECT_FALSE(jeu.MenuAnalyse.Checked);
    EXPECT_FALSE(jeu.Analyse.Panneau.Visible);
    EXPECT_FALSE(jeu.MenuFlecheAnalyse.Enabled);
    jeu.SuivreAnalyse();
    EXPECT_FALSE(jeu.Analyse.Analyste);
}

// The opening position: the score from White's side, the gauge, the depth, three lines each
// with its score and its moves, and the arrow from one of White's men to an empty square.
TEST_F(PanneauAnalyse, LaPositionDuDamierEstAnalysee) {
    jeu.Cliquer(jeu.MenuAnalyse);
    ASSERT_TRUE(jeu.Analyse.Panneau.Visible);
    EXPECT_EQ(jeu.Analyse.Position, Dames::PositionDeDepart());
    AttendreLaFin();
    const TPanneauAnalyse& p = jeu.Analyse.Panneau;
    EXPECT_EQ(p.Profondeur, "Profondeur 4");
    EXPECT_FALSE(p.Score.empty());
    EXPECT_GT(p.Jauge, 0);
    EXPECT_LT(p.Jauge, 1000);
    ASSERT_EQ(p.Meilleurs.size(), 3u);
    EXPECT_EQ(p.Meilleurs[0].substr(0, p.Meilleurs[0].find(' ')), p.Score);
    // The score, then the move and at least the two plies after it.
    for (const std::string& ligne : p.Meilleurs)
        EXPECT_GE(std::count(ligne.begin(), ligne.end(), ' '), 5) << ligne;
    EXPECT_EQ(p.Etat, "Analyse arrêtée à sa limite (Options, Limite de l'analyse).");
    ASSERT_EQ(p.Fleche.size(), 2u);
    EXPECT_EQ(jeu.Plateau[static_cast<std::size_t>(p.Fleche[0])], PionJoueur);
    EXPECT_EQ(jeu.Plateau[static_cast<std::size_t>(p.Fleche[1])], Vide);

    jeu.Cliquer(jeu.MenuFlecheAnalyse);
    EXPECT_TRUE(jeu.Analyse.Panneau.Fleche.empty());

    jeu.Cliquer(jeu.MenuAnalyse);
    EXPECT_FALSE(jeu.Analyse.Panneau.Visible);
    EXPECT_FALSE(jeu.MenuFlecheAnalyse.Enabled);
}

// The panel follows the board: a game pasted, then one of its moves shown, then the game back.
TEST_F(PanneauAnalyse, LePanneauSuitLaPositionMontree) {
    jeu.Cliquer(jeu.MenuAnalyse);
    plateforme.pressePapiers = LireOctets(Fixture("pdn/gaffe.pdn"));
    jeu.Cliquer(jeu.MenuColler);
    jeu.SuivreAnalyse();
    EXPECT_EQ(jeu.Analyse.Position, jeu.Feuille.Actuelle);
    jeu.CliquerFeuille(1, 0);
    jeu.SuivreAnalyse();
    ASSERT_TRUE(jeu.Analyse.Position);
    EXPECT_EQ(*jeu.Analyse.Position, PositionApres(jeu.Feuille, 3));
    AttendreLaFin();
    // Black to move after 28-23: the capture of two men is all there is, and wins them.
    EXPECT_EQ(jeu.Analyse.Panneau.Meilleurs.size(), 1u);
    const std::string& seule = jeu.Analyse.Panneau.Meilleurs[0];
    EXPECT_EQ(seule.substr(seule.find("   ") + 3, 5), "18x40");
    EXPECT_EQ(jeu.Analyse.Panneau.Score[0], '-');
    jeu.Cliquer(jeu.MenuRevoir);
    jeu.SuivreAnalyse();
    EXPECT_EQ(jeu.Analyse.Position, jeu.Feuille.Actuelle);
}

// While the computer thinks, the panel waits: the board then holds the computer's trials.
TEST_F(PanneauAnalyse, RienPendantLeTourDeLOrdinateur) {
    jeu.Cliquer(jeu.MenuAnalyse);
    jeu.TourJoueur = false;
    jeu.SuivreAnalyse();
    EXPECT_FALSE(jeu.Analyse.Position);
    EXPECT_EQ(jeu.Analyse.Demande, 0u);
    EXPECT_EQ(jeu.Analyse.Panneau.Etat, "L'analyse attend la position suivante.");
}

} // namespace
