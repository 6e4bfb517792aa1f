#include "game/board/passerelle.h"
#include "rules/outils.h"
#include "support/fichiers.h"
#include "support/jeu_test.h"

namespace {

// The game of gaffe.pdn pasted, six plies from White's move to White's move, its record shown.
class Navigation : public JeuTest {
protected:
    Navigation() {
        jeu.DebutPartie();
        jeu.Cliquer(jeu.MenuFeuilleMatch);
        Coller(LireOctets(Fixture("pdn/gaffe.pdn")));
    }

    void Coller(const std::string& texte) {
        plateforme.pressePapiers = texte;
        plateforme.reponses = {Reponse::Oui};
        jeu.Cliquer(jeu.MenuColler);
    }

    Dames::Position Apres(std::size_t coups) const {
        Dames::Position position = jeu.Feuille.Depart;
        for (std::size_t k = 0; k < coups; ++k) position.Jouer(jeu.Feuille.Coups[k].Coup);
        return position;
    }

    // The position on the board, with the side to move that the record says.
    void VerifierPlateau(std::size_t coups) {
        EXPECT_EQ(jeu.Plateau, Dames::PlateauDeLaPosition(Apres(coups), jeu.CouleurInverse))
            << coups;
    }

    // The row and column of the Feuille de match marked as shown, (-1, -1) for none.
    std::pair<int, int> CaseMontree() const {
        const auto& lignes = plateforme.feuilleMatch.value();
        for (std::size_t r = 0; r < lignes.size(); ++r)
            if (lignes[r].Montre >= 0) return {static_cast<int>(r), lignes[r].Montre};
        return {-1, -1};
    }
};

TEST_F(Navigation, UnCoupCliqueMontreSaPositionEnLectureSeule) {
    ASSERT_EQ(jeu.Feuille.Coups.size(), 6u);
    ASSERT_TRUE(jeu.TourJoueur);
    const TPlateau enJeu = jeu.Plateau;
    jeu.CliquerFeuille(1, 0); // 2. 28-23
    ASSERT_EQ(jeu.Navigation.CoupMontre, 3u);
    VerifierPlateau(3);
    EXPECT_EQ(CaseMontree(), std::make_pair(1, 0));
    EXPECT_FALSE(jeu.ImageDessin.Enabled);
    EXPECT_FALSE(jeu.MenuAnnuler.Enabled);
    EXPECT_EQ(jeu.MenuRevoir.Caption, Texte::RetourAuJeu);
    EXPECT_TRUE(jeu.MenuRevoir.Enabled);
    EXPECT_TRUE(jeu.MenuReprendreIci.Enabled);
    // The two men of White's that 18x40 takes are still on the board: nine, eleven on the pile.
    EXPECT_EQ(jeu.TasJoueur, 11);

    jeu.Cliquer(jeu.MenuRevoir);
    EXPECT_FALSE(jeu.Navigation.CoupMontre);
    EXPECT_EQ(jeu.Plateau, enJeu);
    EXPECT_TRUE(jeu.ImageDessin.Enabled);
    EXPECT_EQ(jeu.MenuRevoir.Caption, Texte::RevoirPosition);
    EXPECT_EQ(CaseMontree(), std::make_pair(-1, -1));
    for (const TMenuItem* item :
         {&jeu.MenuCoupPrecedent, &jeu.MenuCoupSuivant, &jeu.MenuReprendreIci})
        EXPECT_FALSE(item->Enabled) << item->Caption;
}

TEST_F(Navigation, LesFlechesEtLesCasesDeLaFeuille) {
    struct Cas {
        const char* quoi;
        std::function<void(TFeuilleDamier&)> geste;
        std::size_t montre;
        std::pair<int, int> caseMontree;
    } cas[] = {
        {"the first move", [](auto& j) { j.CliquerFeuille(0, 0); }, 1, {0, 0}},
        {"back to the start", [](auto& j) { j.Cliquer(j.MenuCoupPrecedent); }, 0, {-1, -1}},
        {"nothing before the start", [](auto& j) { j.Cliquer(j.MenuCoupPrecedent); }, 0, {-1, -1}},
        {"forward", [](auto& j) { j.Cliquer(j.MenuCoupSuivant); }, 1, {0, 0}},
        {"the last move", [](auto& j) { j.CliquerFeuille(2, 1); }, 6, {2, 1}},
        {"nothing after the last", [](auto& j) { j.Cliquer(j.MenuCoupSuivant); }, 6, {2, 1}},
        {"a row past the record", [](auto& j) { j.CliquerFeuille(3, 0); }, 6, {2, 1}},
        {"a column past the record", [](auto& j) { j.CliquerFeuille(0, 2); }, 6, {2, 1}},
        {"Black's answer", [](auto& j) { j.CliquerFeuille(1, 1); }, 4, {1, 1}},
    };
    for (const Cas& c : cas) {
        c.geste(jeu);
        ASSERT_TRUE(jeu.Navigation.CoupMontre) << c.quoi;
        EXPECT_EQ(*jeu.Navigation.CoupMontre, c.montre) << c.quoi;
        VerifierPlateau(c.montre);
        EXPECT_EQ(CaseMontree(), c.caseMontree) << c.quoi;
        EXPECT_EQ(jeu.MenuCoupPrecedent.Enabled, c.montre > 0) << c.quoi;
        EXPECT_EQ(jeu.MenuCoupSuivant.Enabled, c.montre < 6) << c.quoi;
    }
}

// The game goes on from the position shown once the player lets the unsaved game go: Black
// to move there, the player takes Black, the later moves dropped.
TEST_F(Navigation, ReprendreDIciApresLaQuestion) {
    jeu.CliquerFeuille(1, 0);
    plateforme.boites.clear();
    plateforme.reponses = {Reponse::Non};
    jeu.Cliquer(jeu.MenuReprendreIci);
    EXPECT_EQ(plateforme.boites.size(), 1u);
    EXPECT_EQ(jeu.Navigation.CoupMontre, 3u);
    EXPECT_EQ(jeu.Feuille.Coups.size(), 6u);

    const Dames::Position montree = Apres(3);
    plateforme.reponses = {Reponse::Oui};
    jeu.Cliquer(jeu.MenuReprendreIci);
    EXPECT_FALSE(jeu.Navigation.CoupMontre);
    EXPECT_EQ(jeu.Feuille.Coups.size(), 3u);
    EXPECT_EQ(jeu.Feuille.Actuelle, montree);
    EXPECT_TRUE(jeu.TourJoueur);
    EXPECT_TRUE(jeu.CouleurInverse);
    EXPECT_TRUE(jeu.ImageDessin.Enabled);
    EXPECT_FALSE(jeu.MenuReprendreIci.Enabled);
}

// A game begun by Black leaves White's side of the first row empty: nothing to click there.
TEST_F(Navigation, UnePartieCommenceeParLesNoirs) {
    Coller("[FEN \"B:W31-50:B1-20\"]\n1... 19-23 2. 32-28 *");
    ASSERT_EQ(jeu.Feuille.Coups.size(), 2u);
    jeu.CliquerFeuille(0, 0);
    EXPECT_FALSE(jeu.Navigation.CoupMontre);
    jeu.CliquerFeuille(0, 1);
    EXPECT_EQ(jeu.Navigation.CoupMontre, 1u);
    EXPECT_EQ(CaseMontree(), std::make_pair(0, 1));
    jeu.CliquerFeuille(1, 0);
    EXPECT_EQ(jeu.Navigation.CoupMontre, 2u);
}

TEST_F(Navigation, UneNouvellePartieFinitLaNavigation) {
    jeu.CliquerFeuille(0, 0);
    plateforme.reponses = {Reponse::Oui, Reponse::Oui};
    jeu.Cliquer(jeu.MenuNouveau);
    EXPECT_FALSE(jeu.Navigation.CoupMontre);
    EXPECT_FALSE(jeu.MenuReprendreIci.Enabled);
    EXPECT_FALSE(jeu.MenuRevoir.Enabled);
    EXPECT_EQ(jeu.MenuRevoir.Caption, Texte::RevoirPosition);
}

} // namespace
