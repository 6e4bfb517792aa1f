#include "display/affichage.h"
#include "support/application_gui.h"
#include "support/jeu_test.h"

namespace {

// On a HiDPI screen (two screen pixels per window pixel) every picture is drawn at the
// screen's own pixels: twice the size, not a blow-up of the small one.
class EchelleTest : public JeuTest {
protected:
    void SetUp() override { AssurerApplicationGui(); }

    // The board and the window drawn at this scale; the game's geometry stays the same.
    const TAffichage& Dessiner(int echelle) {
        plateforme.echelle = echelle;
        plateforme.graine = 7;
        jeu.Cocher(jeu.MenuNumeroCases);
        jeu.DebutPartie();
        affichage.ImageFond = affichage.ImageParchemin;
        jeu.TasOrdi = 3;
        jeu.FormPaint();
        return affichage;
    }
};

TEST_F(EchelleTest, LesImagesSontDessineesAuxPixelsDeLEcran) {
    const TAffichage& simple = Dessiner(1);
    const int t = jeu.TailleCase;
    const QImage damier1 = simple.ImageDessin.copy(0, 0, 10 * t, 10 * t);
    const QImage sprite1 = simple.ImagePionB;
    const QImage fenetre1 = simple.Fenetre;
    const QPoint coin1(jeu.PositionsTasOrdi[1].X, jeu.PositionsTasOrdi[1].Y);

    const TAffichage& double_ = Dessiner(2);
    ASSERT_EQ(jeu.TailleCase, t) << "the layout does not depend on the scale";
    EXPECT_EQ(double_.Echelle, 2);
    EXPECT_EQ(double_.ImagePionB.size(), sprite1.size() * 2);
    EXPECT_EQ(double_.Fenetre.size(), fenetre1.size() * 2);
    EXPECT_EQ(jeu.ImagePionB.Width, t - 8);

    // Every piece and square number sits where the small drawing has it, at twice the
    // coordinates: the man's top on square 61, the black digits of "06" on square 11...
    const QImage& damier2 = double_.ImageDessin;
    const QPoint haut(1 * t + t / 2, 6 * t + t / 3);
    EXPECT_EQ(damier2.pixel(haut * 2), damier1.pixel(haut));
    int noirs1 = 0, noirs2 = 0;
    for (int y = 0; y < t; ++y)
        for (int x = 0; x < t; ++x) noirs1 += damier1.pixel(t + x, t + y) == qRgb(0, 0, 0);
    for (int y = 0; y < 2 * t; ++y)
        for (int x = 0; x < 2 * t; ++x)
            noirs2 += damier2.pixel(2 * t + x, 2 * t + y) == qRgb(0, 0, 0);
    // ... drawn with a font twice as tall, not with the small one's pixels doubled.
    EXPECT_GT(noirs2, 2 * noirs1);
    EXPECT_LT(noirs2, 6 * noirs1);

    // A taken piece lies at twice its place on the window's surface (each game lays its
    // piles anew).
    const QPoint coin2(jeu.PositionsTasOrdi[1].X, jeu.PositionsTasOrdi[1].Y);
    const QPoint milieu(sprite1.width() / 2, sprite1.height() / 3);
    EXPECT_EQ(double_.Fenetre.pixel((coin2 + milieu) * 2), fenetre1.pixel(coin1 + milieu));
}

} // namespace
