#include "display/affichage.h"
#include "support/application_gui.h"
#include "support/jeu_test.h"

#include <functional>
#include <utility>

namespace {

const QRgb Noir = qRgb(0, 0, 0);
const QRgb Aqua = qRgb(0, 255, 255);

// A board drawn at the size of a 1024 x 768 screen: squares of 66 pixels.
class DessinDamierTest : public JeuTest {
protected:
    DessinDamierTest() {
        jeu.PreparerAffichage();
        T = jeu.TailleCase;
    }
    int T;
    const QImage& Dessin() { return affichage.ImageDessin; }
    // The board's square carre as drawn.
    QImage Case(int carre) { return Dessin().copy(carre % 10 * T, carre / 10 * T, T, T); }
};

TEST_F(DessinDamierTest, ChaqueCaseAUnBordNoirADroiteEtEnBasEtSaTexture) {
    struct Cas {
        bool uni;
        int carre;
        const QImage TAffichage::*texture;
    } cas[] = {
        {false, 0, &TAffichage::ImageMarbrevertclair},
        {false, 1, &TAffichage::ImageMarbreVertfonce},
        {true, 0, &TAffichage::ImageMarronClair},
        {true, 1, &TAffichage::ImageMarronFonce},
    };
    ASSERT_EQ(T, 66);
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "square " << c.carre << (c.uni ? " plain" : " marble"));
        jeu.Cocher(c.uni ? jeu.MenuDamierUni : jeu.MenuDamierMarbre);
        jeu.DessinerDamier(ToutLeDamier);
        const QImage carre = Case(c.carre);
        const QImage& texture = affichage.*c.texture;
        const QImage attendue = texture.copy(0, 0, T, T).scaled(T - 2, T - 2);
        for (int y = 1; y < T - 1; ++y)
            for (int x = 1; x < T - 1; ++x)
                ASSERT_EQ(carre.pixel(x, y), attendue.pixel(x - 1, y - 1)) << x << "," << y;
        for (int i = 1; i < T; ++i) {
            EXPECT_EQ(carre.pixel(T - 1, i), Noir);
            EXPECT_EQ(carre.pixel(i, T - 1), Noir);
        }
    }
    // Between two squares, a black line then a white one; black along the picture's edges.
    EXPECT_EQ(Dessin().pixel(T - 1, T / 2), Noir);
    EXPECT_EQ(Dessin().pixel(T, T / 2), qRgb(255, 255, 255));
    EXPECT_EQ(Dessin().pixel(0, T / 2), Noir);
    EXPECT_EQ(Dessin().pixel(T / 2, 0), Noir);
}

TEST(TexturesDesCases, CouleursUniesExactesEtAssezGrandesPourLaPlusGrandeCase) {
    TAffichage affichage;
    EXPECT_EQ(affichage.ImageMarronFonce.pixel(40, 40), qRgb(132, 57, 0));
    EXPECT_EQ(affichage.ImageMarronClair.pixel(40, 40), qRgb(255, 156, 66));
    for (const QImage* texture : {&affichage.ImageMarbreVertfonce,
                                  &affichage.ImageMarbrevertclair,
                                  &affichage.ImageMarronFonce,
                                  &affichage.ImageMarronClair}) {
        EXPECT_GE(texture->width(), 80);
        EXPECT_GE(texture->height(), 80);
    }
    for (const QImage* fond : {&affichage.ImageBoisclair,
                               &affichage.ImageBoisFonce,
                               &affichage.ImageLiege,
                               &affichage.ImageParchemin})
        EXPECT_FALSE(fond->isNull());
}

// Each cell code shows its sprite, by the colours of the sides, transparent where aqua.
TEST_F(DessinDamierTest, LesPiecesSontCopieesTransparentesSelonLaCouleurDuJoueur) {
    struct Cas {
        std::uint8_t code;
        bool inverse;
        const QImage TAffichage::*sprite;
    } cas[] = {
        {PionJoueur, false, &TAffichage::ImagePionB},
        {PionJoueur, true, &TAffichage::ImagePionN},
        {PionOrdi, false, &TAffichage::ImagePionN},
        {PionOrdi, true, &TAffichage::ImagePionB},
        {DameJoueur, false, &TAffichage::ImageDameB},
        {DameJoueur, true, &TAffichage::ImageDameN},
        {DameOrdi, false, &TAffichage::ImageDameN},
        {DameOrdi, true, &TAffichage::ImageDameB},
    };
    const int carre = 45;
    jeu.DessinerDamier(carre);
    const QImage vide = Case(carre);
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.code) << " inverse " << c.inverse);
        jeu.CouleurInverse = c.inverse;
        jeu.Plateau[carre] = c.code;
        jeu.DessinerDamier(carre);
        const QImage& sprite = affichage.*c.sprite;
        ASSERT_EQ(sprite.width(), T - 8);
        const QImage dessinee = Case(carre);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                const QPoint p(x - 4, y - 4);
                const bool visible = sprite.rect().contains(p) && sprite.pixel(p) != Aqua;
                ASSERT_EQ(dessinee.pixel(x, y), visible ? sprite.pixel(p) : vide.pixel(x, y))
                    << x << "," << y;
            }
        EXPECT_EQ(plateforme.casesDessinees.back(), carre);
    }
}

TEST_F(DessinDamierTest, UneCaseQuitteeMontreLaTextureEtUnContourGrisCreux) {
    const int carre = 56, x0 = carre % 10 * T, y0 = carre / 10 * T;
    jeu.DessinerDamier(carre);
    const QImage vide = Dessin().copy();
    jeu.Plateau[carre] = CaseQuittee;
    jeu.DessinerDamier(carre);
    int gris = 0;
    for (int y = 0; y < Dessin().height(); ++y)
        for (int x = 0; x < Dessin().width(); ++x) {
            if (Dessin().pixel(x, y) == vide.pixel(x, y)) continue;
            ASSERT_EQ(Dessin().pixel(x, y), qRgb(128, 128, 128)) << x << "," << y;
            EXPECT_TRUE(x >= x0 + 4 && x < x0 + T - 4 && y >= y0 + 6 * (T - 8) / 16 &&
                        y < y0 + 14 * (T - 8) / 16)
                << x << "," << y;
            ++gris;
        }
    EXPECT_GT(gris, 2 * (T - 8));
    // Hollow: the middle of the ellipse keeps the texture.
    EXPECT_EQ(Dessin().pixel(x0 + T / 2, y0 + 10 * (T - 8) / 16),
              vide.pixel(x0 + T / 2, y0 + 10 * (T - 8) / 16));
}

// A man taken in hand by a click, on the board (or Space on the keyboard's frame) or on the
// picture the pointer shows over it, stays visible, lifted on its square, and only there;
// played or put back, nothing of it is left behind.
TEST_F(DessinDamierTest, LaPieceLeveeParUnClicResteVisibleSurSaCase) {
    const int carre = 63;
    const std::pair<const char*, std::function<void()>> facons[] = {
        {"a click on the board", [&] { jeu.ClicCase(carre); }},
        {"a click on the piece's picture",
         [&] {
             jeu.ImageDessinMouseMove(carre % 10 * T + T / 2, carre / 10 * T + T / 2);
             ASSERT_TRUE(jeu.ImagePionB.Visible);
             jeu.ImagePionBMouseDown(jeu.ImagePionB, 10, 10);
             jeu.ImagePionBClic(jeu.ImagePionB);
         }},
    };
    for (const auto& [facon, prendre] : facons) {
        SCOPED_TRACE(facon);
        jeu.ReinitialiserPartie();
        jeu.PoserPositionDepart();
        jeu.DebutTourJoueur();
        jeu.DessinerDamier(ToutLeDamier);
        const QImage pose = Dessin().copy();
        const QImage avecPiece = Case(carre);
        jeu.Plateau[carre] = CaseQuittee;
        jeu.DessinerDamier(carre);
        const QImage quittee = Case(carre);
        jeu.Plateau[carre] = PionJoueur;
        jeu.DessinerDamier(carre);

        prendre();
        ASSERT_TRUE(jeu.PieceLevee);
        const QImage levee = Case(carre);
        int commePiece = 0, commeQuittee = 0;
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                commePiece += levee.pixel(x, y) == avecPiece.pixel(x, y);
                commeQuittee += levee.pixel(x, y) == quittee.pixel(x, y);
            }
        EXPECT_LT(commeQuittee, T * T / 2) << "the piece shows, not the mark of a square left";
        EXPECT_LT(commePiece, T * T) << "it is drawn lifted, not as if put down";
        for (int voisin : {52, 54, 72, 74})
            EXPECT_TRUE(Case(voisin) == pose.copy(voisin % 10 * T, voisin / 10 * T, T, T))
                << voisin;

        jeu.ClicCase(carre);
        EXPECT_TRUE(Dessin() == pose) << "put back, the board is as before";
        jeu.ClicCase(carre);
        jeu.ClicCase(52);
        EXPECT_EQ(jeu.Plateau[52], PionJoueur);
        EXPECT_FALSE(jeu.PieceLevee);
        const QImage joue = Case(carre);
        jeu.DessinerDamier(carre);
        EXPECT_TRUE(Case(carre) == joue)
            << "played, nothing of the lifted piece stays on its square";
    }
}

TEST_F(DessinDamierTest, LeDamierEntierMontreLaProgressionPuisRendLeCurseur) {
    jeu.ProgressBar1.Position = 42;
    jeu.DessinerDamier(45);
    EXPECT_EQ(jeu.ProgressBar1.Position, 42) << "one square leaves the progress bar alone";
    jeu.DessinerDamier(ToutLeDamier);
    EXPECT_EQ(jeu.ProgressBar1.Position, 98);
    EXPECT_FALSE(jeu.ProgressBar1.Visible);
    EXPECT_EQ(jeu.CurseurEcran, Curseur::Defaut);
    EXPECT_EQ(plateforme.casesDessinees, (std::vector<int>{45, ToutLeDamier}));
}

// The black pixels that the numbers add, within one square of the board.
struct Encre {
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
};

class NumerosTest : public DessinDamierTest {
protected:
    NumerosTest() {
        AssurerApplicationGui();
        jeu.PoserPositionDepart();
    }
    QImage Dessiner(bool numeros) {
        jeu.MenuNumeroCases.Checked = numeros;
        jeu.DessinerDamier(ToutLeDamier);
        return Dessin().copy(0, 0, 10 * T, 10 * T);
    }
};

TEST_F(NumerosTest, LesNumerosSontEnNoirSurLesCasesClairesSeulement) {
    const QImage sans = Dessiner(false);
    const QImage avec = Dessiner(true);
    std::map<int, Encre> encres;
    for (int y = 0; y < avec.height(); ++y)
        for (int x = 0; x < avec.width(); ++x) {
            if (avec.pixel(x, y) == sans.pixel(x, y)) continue;
            ASSERT_EQ(avec.pixel(x, y), Noir) << x << "," << y;
            const int carre = x / T + 10 * (y / T);
            ASSERT_EQ(jeu.Plateau[carre], HorsJeu) << "digits on square " << carre;
            Encre& e = encres[carre];
            e = {std::min(e.minX, x % T),
                 std::max(e.maxX, x % T),
                 std::min(e.minY, y % T),
                 std::max(e.maxY, y % T)};
        }
    EXPECT_EQ(encres.size(), 50u);
    struct Cas {
        const char* numero;
        int carre;
        bool aDroite; // bottom right, ending 2 pixels short of the edge; else bottom left
    } cas[] = {{"01", 0, true},
               {"05", 8, true},
               {"06", 11, false},
               {"10", 19, false},
               {"45", 88, true},
               {"50", 99, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        const Encre e = encres[c.carre];
        ASSERT_GE(e.maxX, 0);
        EXPECT_GE(e.minY, T / 2);
        EXPECT_LE(e.maxY, T - 2);
        EXPECT_GE(e.maxY, T - 6);
        if (c.aDroite) {
            EXPECT_LE(e.maxX, T - 3);
            EXPECT_GE(e.maxX, T - 6);
            EXPECT_GE(e.minX, T / 2);
        } else {
            EXPECT_GE(e.minX, 1);
            EXPECT_LE(e.minX, 4);
            EXPECT_LT(e.maxX, T / 2);
        }
        // Only digits: no line of the stamp's outline runs across them.
        const int x0 = c.carre % 10 * T, y0 = c.carre / 10 * T;
        for (int y = e.minY; y <= e.maxY; ++y) {
            bool trou = false;
            for (int x = e.minX; x <= e.maxX; ++x) trou |= avec.pixel(x0 + x, y0 + y) != Noir;
            EXPECT_TRUE(trou) << "row " << y;
        }
    }
}

TEST_F(NumerosTest, UneCaseRedessineeGardeLesNumerosQueLeDamierSansNumerosEfface) {
    const QImage sans = Dessiner(false);
    const QImage avec = Dessiner(true);
    jeu.DessinerDamier(1);
    jeu.DessinerDamier(12);
    EXPECT_EQ(Dessin().copy(0, 0, 10 * T, 10 * T), avec);
    EXPECT_EQ(Dessiner(false), sans);
}

} // namespace
