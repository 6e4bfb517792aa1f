#include "support/fichiers.h"
#include "support/jeu_test.h"

namespace {

// The game of gaffe.pdn pasted, its record shown, reviewed at a fixed depth: the same marks
// on every machine.
class RevueDeLaPartie : public JeuTest {
protected:
    RevueDeLaPartie() {
        jeu.DebutPartie();
        jeu.Cliquer(jeu.MenuFeuilleMatch);
        plateforme.pressePapiers = LireOctets(Fixture("pdn/gaffe.pdn"));
        jeu.Cliquer(jeu.MenuColler);
        jeu.Revue.Limites = {.profondeur = 8};
    }

    void AttendreLaFin() {
        while (jeu.Revue.Panneau.EnCours) ASSERT_TRUE(plateforme.AttendreSignal());
    }
};

TEST_F(RevueDeLaPartie, LesMarquesLeGrapheEtLeBilan) {
    jeu.Cliquer(jeu.MenuAnalyserPartie);
    ASSERT_TRUE(jeu.Revue.Panneau.EnCours);
    EXPECT_TRUE(jeu.Revue.Panneau.Visible);
    EXPECT_EQ(jeu.Revue.Panneau.Total, 7);
    EXPECT_EQ(jeu.MenuAnalyserPartie.Caption, Texte::ArreterAnalysePartie);
    AttendreLaFin();
    const TRevuePartie& revue = jeu.Revue.Panneau;
    EXPECT_EQ(revue.Faites, 7);
    EXPECT_EQ(jeu.MenuAnalyserPartie.Caption, Texte::AnalyserPartie);
    ASSERT_EQ(revue.Scores.size(), 6u);
    ASSERT_EQ(revue.Marques.size(), 6u);
    EXPECT_EQ(revue.Marques[2], Etude::Marque::Gaffe);
    // Black two men up after 18x40: below the middle, and kept within the graph's bounds.
    EXPECT_LT(revue.Scores[3], -150);
    for (int score : revue.Scores) EXPECT_LE(std::abs(score), 400);
    EXPECT_EQ(revue.Montre, 5);
    // The blunder is the one mark sure at this depth, whatever the evaluation makes of the
    // quieter moves: White has one "??", Black none.
    EXPECT_TRUE(revue.Bilan.starts_with("Blancs : ")) << revue.Bilan;
    EXPECT_NE(revue.Bilan.find(" ? 1 ??\nNoirs : "), std::string::npos) << revue.Bilan;
    EXPECT_TRUE(revue.Bilan.ends_with(" ? 0 ??")) << revue.Bilan;

    const auto& lignes = plateforme.feuilleMatch.value();
    const std::string& gaffe = lignes[1].Blancs;
    EXPECT_EQ(gaffe.substr(0, 8), "28-23?? ");
    EXPECT_EQ(gaffe, "28-23?? (" + jeu.Revue.Coups.Coups[2].meilleur + ")");
    EXPECT_EQ(lignes[1].Noirs, "18x40");

    // A click on the graph shows that move's position, which the graph then marks.
    jeu.CliquerGraphe(2);
    EXPECT_EQ(jeu.Navigation.CoupMontre, 3u);
    jeu.SuivreAnalyse();
    EXPECT_EQ(jeu.Revue.Panneau.Montre, 2);
}

// The reviewed game exported: each move's mark and score after it, as comments.
TEST_F(RevueDeLaPartie, LExportPorteLesMarques) {
    DossierTemporaire dossier;
    jeu.Cliquer(jeu.MenuAnalyserPartie);
    AttendreLaFin();
    ASSERT_EQ(jeu.NotesDeLaRevue().size(), 6u);
    plateforme.fichiers = {dossier / "revue.pdn"};
    jeu.Cliquer(jeu.MenuExporter);
    const std::string pdn = LireOctets(dossier / "revue.pdn");
    EXPECT_NE(pdn.find("28-23 $4 {-"), std::string::npos) << pdn;
    EXPECT_NE(pdn.find("18x40 {-"), std::string::npos) << pdn;
}

// Cancelled, by its item or by a new game, the review leaves nothing behind.
TEST_F(RevueDeLaPartie, AnnuleeElleNeLaisseRien) {
    for (TMenuItem* arret : {&jeu.MenuAnalyserPartie, &jeu.MenuNouveau}) {
        SCOPED_TRACE(arret->Caption);
        jeu.Cliquer(jeu.MenuAnalyserPartie);
        ASSERT_TRUE(jeu.Revue.EnFond);
        plateforme.reponses = {Reponse::Oui, Reponse::Oui};
        jeu.Cliquer(*arret);
        EXPECT_FALSE(jeu.Revue.EnFond);
        EXPECT_FALSE(jeu.Revue.Panneau.EnCours);
        EXPECT_FALSE(jeu.Revue.Panneau.Visible);
        EXPECT_EQ(jeu.MenuAnalyserPartie.Caption, Texte::AnalyserPartie);
        plateforme.TraiterMessages();
        EXPECT_TRUE(jeu.Revue.Coups.Coups.empty());
    }
    plateforme.boites.clear();
    jeu.Cliquer(jeu.MenuAnalyserPartie);
    EXPECT_FALSE(jeu.Revue.EnFond) << "a new game has no move to review";
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{Texte::RienAAnalyser});
}

} // namespace
