#include "display/affichage.h"
#include "display/contraste.h"
#include "support/application_gui.h"
#include "support/jeu_test.h"

namespace {

TEST(Contraste, LeRapportDesCouleurs) {
    EXPECT_DOUBLE_EQ(Contraste::Rapport(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(Contraste::Rapport(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(Contraste::Rapport(QColor(0, 0, 80), QColor(0, 0, 80)), 1.0);
    // The grey of the usual board's pieces on its green squares, far from it.
    EXPECT_LT(Contraste::Rapport(QColor(128, 128, 128), QColor(0, 100, 0)), 3.0);
}

// Each piece as the board draws it, on a dark square: the piece's own colour farthest from the
// square's, the white face or the black piece's ring, is at least 7:1 from it, and covers a
// good part of the piece.
class DamierContraste : public JeuTest {};

TEST_F(DamierContraste, ChaquePieceSeDetacheDeSaCaseASeptContreUn) {
    AssurerApplicationGui();
    jeu.ReinitialiserPartie();
    jeu.Cliquer(jeu.MenuDamierContraste);
    ASSERT_TRUE(affichage.Contraste);
    const int t = jeu.TailleCase;
    for (std::uint8_t code : {PionJoueur, PionOrdi, DameJoueur, DameOrdi}) {
        SCOPED_TRACE(testing::Message() << "code " << int(code));
        jeu.Plateau[63] = code;
        jeu.DessinerDamier(63);
        const QImage carre = affichage.ImageDessin.copy(3 * t, 6 * t, t, t);
        const QColor fond = carre.pixelColor(2, 2);
        EXPECT_EQ(fond, Contraste::CaseFoncee);
        int detachees = 0, piece = 0;
        for (int y = 4; y < t - 4; ++y)
            for (int x = 4; x < t - 4; ++x) {
                const QColor c = carre.pixelColor(x, y);
                if (c == fond) continue;
                ++piece;
                detachees += Contraste::Rapport(c, fond) >= 7.0;
            }
        EXPECT_GT(piece, t * t / 3);
        EXPECT_GT(detachees, piece / 5);
    }
    jeu.Cliquer(jeu.MenuDamierMarbre);
    EXPECT_FALSE(affichage.Contraste) << "the usual pieces come back";
}

// The option off, the board is drawn as before: the marks only show once asked for.
TEST_F(DamierContraste, LesCoupsPossiblesSeMarquentSurDemande) {
    AssurerApplicationGui();
    jeu.ReinitialiserPartie();
    jeu.PoserPositionDepart();
    jeu.DebutTourJoueur();
    jeu.DessinerDamier(ToutLeDamier);
    const QImage avant = affichage.ImageDessin.copy();
    jeu.ClicCase(63);
    jeu.ClicCase(63);
    EXPECT_TRUE(affichage.ImageDessin == avant);
    jeu.Cliquer(jeu.MenuCoupsPossibles);
    jeu.ClicCase(63);
    const int t = jeu.TailleCase;
    EXPECT_EQ(affichage.ImageDessin.pixelColor(4 * t + t / 2, 5 * t + t / 2), QColor(0, 255, 0));
    EXPECT_EQ(affichage.ImageDessin.pixelColor(2 * t + t / 2, 5 * t + t / 2), QColor(0, 255, 0));
    EXPECT_NE(affichage.ImageDessin.pixelColor(0 * t + t / 2, 5 * t + t / 2), QColor(0, 255, 0));
    jeu.ClicCase(63);
    EXPECT_TRUE(affichage.ImageDessin == avant) << "the marks go with the piece put back";
}

} // namespace
