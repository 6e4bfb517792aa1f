#include "support/jeu_test.h"
#include "support/tour_joueur.h"

namespace {

class Annonces : public JeuTest {};

// What a screen reader is told of one move of each side: the player's, then the computer's,
// as the record writes them.
TEST_F(Annonces, ChaqueCoupDesDeuxCampsEstAnnonce) {
    jeu.DebutPartie();
    jeu.Annonces.clear();
    ASSERT_TRUE(JouerPremierCoup(jeu));
    ASSERT_EQ(jeu.Feuille.Coups.size(), 2u);
    EXPECT_EQ(jeu.Annonces,
              (std::vector<std::string>{"Vous jouez " + jeu.Feuille.Coups[0].Texte + ".",
                                        "L'ordinateur joue " + jeu.Feuille.Coups[1].Texte + "."}));
}

TEST_F(Annonces, LesCasesSontNommeesParLeurNumeroEtCeQuiLesOccupe) {
    struct Cas {
        bool noirs;
        int carre;
        std::uint8_t code;
        const char* nom;
    } cas[] = {
        {false, 63, PionJoueur, "32, pion blanc"},
        {false, 54, Vide, "28, vide"},
        {false, 1, PionOrdi, "1, pion noir"},
        {false, 90, DameOrdi, "46, dame noire"},
        {false, 9, DameJoueur, "5, dame blanche"},
        {false, 63, CaseQuittee, "32, vide"},
        {false, 0, HorsJeu, ""},
        {true, 63, PionJoueur, "19, pion noir"},
        {true, 1, DameOrdi, "50, dame blanche"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        jeu.CouleurInverse = c.noirs;
        jeu.Plateau[c.carre] = c.code;
        EXPECT_EQ(jeu.NomCase(c.carre), c.nom);
    }
}

TEST_F(Annonces, LaPieceEnMainEtSesCoupsPossibles) {
    jeu.DebutPartie();
    jeu.ClicCase(63);
    EXPECT_EQ(jeu.NomCase(63), "32, pion blanc, pièce en main");
    EXPECT_EQ(jeu.NomCase(54), "28, vide, coup possible");
    EXPECT_EQ(jeu.NomCase(52), "27, vide, coup possible");
    EXPECT_EQ(jeu.NomCase(65), "33, pion blanc");
}

} // namespace
