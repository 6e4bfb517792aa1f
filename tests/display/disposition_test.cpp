#include "display/affichage.h"
#include "support/jeu_test.h"

namespace {

TEST(Disposition, TailleDesCasesPanneauEtSpritesSelonLaZoneClient) {
    struct Cas {
        TTaille client;
        int taille, panneau, sprite, gauche, haut;
    } cas[] = {
        {{1016, 722}, 66, 671, 58, 172, 13}, // a 1024 x 768 screen
        {{1016, 720}, 65, 661, 57, 177, 17}, // 670 is not below 720 - 50
        {{671, 900}, 66, 671, 58, 0, 102},   // the width decides
        {{670, 900}, 65, 661, 57, 4, 107},
        {{792, 554}, 49, 501, 41, 145, 14},    // an 800 x 600 screen
        {{1600, 1200}, 80, 811, 72, 394, 182}, // no more than the marble's width
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.client.Largeur << " x " << c.client.Hauteur);
        PlateformeSansEcran plateforme;
        plateforme.tailleClient = c.client;
        TAffichage affichage;
        TFeuilleDamier jeu(plateforme, affichage);
        jeu.PreparerAffichage();
        EXPECT_EQ(jeu.TailleCase, c.taille);
        EXPECT_EQ(jeu.PanelCentre.Width, c.panneau);
        EXPECT_EQ(jeu.PanelCentre.Height, c.panneau);
        EXPECT_EQ(jeu.PanelCentre.Left, c.gauche);
        EXPECT_EQ(jeu.PanelCentre.Top, c.haut);
        EXPECT_EQ(jeu.ImageDessin.Width, 10 * c.taille - 1);
        for (const QImage* sprite : {&affichage.ImagePionB,
                                     &affichage.ImagePionN,
                                     &affichage.ImageDameB,
                                     &affichage.ImageDameN})
            EXPECT_EQ(sprite->size(), QSize(c.sprite, c.sprite));
        EXPECT_EQ(jeu.ImageDameN.Width, c.sprite);
    }
}

TEST(Disposition, UneZoneClientTropPetiteGardeLaTailleDeLaFoisPrecedente) {
    PlateformeSansEcran plateforme;
    TFeuilleDamier jeu(plateforme);
    jeu.PreparerAffichage();
    plateforme.tailleClient = {100, 150};
    jeu.PreparerAffichage();
    EXPECT_EQ(jeu.TailleCase, 66);
}

// Where each piece of a pile lies: the left edge before its own shift of 0..9, and the top;
// the computer's relative to the panel's right edge R and to Hb, the window's height less
// the status bar.
struct Place {
    int gauche, haut;
};
const Place PlacesJoueur[21] = {
    {},        {20, 150}, {20, 140}, {20, 130}, {20, 120}, {20, 110}, {15, 70},
    {15, 60},  {15, 50},  {15, 40},  {80, 50},  {80, 40},  {80, 30},  {80, 110},
    {80, 100}, {80, 90},  {80, 80},  {80, 70},  {80, 190}, {80, 180}, {80, 170},
};
const Place PlacesOrdi[21] = {
    {},         {15, -130}, {15, -140}, {15, -150}, {15, -160}, {60, -140}, {60, -150},
    {60, -160}, {80, -80},  {80, -90},  {80, -100}, {80, -110}, {80, -120}, {10, -95},
    {10, -105}, {10, -115}, {50, -200}, {50, -210}, {50, -220}, {50, -230}, {50, -240},
};

TEST(Disposition, LesTasSontEparpillesAutourDeLeursPiles) {
    std::set<int> decalages;
    for (std::uint32_t graine = 1; graine <= 20; ++graine) {
        PlateformeSansEcran plateforme;
        plateforme.graine = graine;
        TFeuilleDamier jeu(plateforme);
        jeu.PreparerAffichage();
        const int R = jeu.PanelCentre.Left + jeu.PanelCentre.Width;
        const int Hb = 768 - 24;
        for (int k = 1; k <= 20; ++k) {
            SCOPED_TRACE(testing::Message() << "slot " << k << ", graine " << graine);
            const TPoint joueur = jeu.PositionsTasJoueur[k];
            const TPoint ordi = jeu.PositionsTasOrdi[k];
            EXPECT_EQ(joueur.Y, PlacesJoueur[k].haut);
            EXPECT_EQ(ordi.Y, Hb + PlacesOrdi[k].haut);
            const int dj = joueur.X - PlacesJoueur[k].gauche;
            const int dor = ordi.X - R - PlacesOrdi[k].gauche;
            EXPECT_TRUE(dj >= 0 && dj <= 9) << dj;
            EXPECT_TRUE(dor >= 0 && dor <= 9) << dor;
            decalages.insert(dj);
            decalages.insert(dor);
        }
    }
    EXPECT_EQ(decalages.size(), 10u) << "every shift 0..9 turns up";
}

TEST(Disposition, UneMemeGraineDonneLesMemesTas) {
    PlateformeSansEcran plateforme;
    plateforme.graine = 7;
    TFeuilleDamier a(plateforme), b(plateforme);
    a.PreparerAffichage();
    b.PreparerAffichage();
    EXPECT_EQ(a.PositionsTasOrdi, b.PositionsTasOrdi);
    EXPECT_EQ(a.PositionsTasJoueur, b.PositionsTasJoueur);
    a.PreparerAffichage();
    EXPECT_NE(a.PositionsTasJoueur, b.PositionsTasJoueur) << "every reset scatters the piles anew";
}

// The window's surface as it should look: the background tiled, then the men of each pile
// laid one by one, their aqua pixels left out.
QImage FenetreAttendue(const TFeuilleDamier& jeu, const TAffichage& ecran, TTaille client,
                       int tasJoueur, int tasOrdi) {
    QImage attendue(client.Largeur, client.Hauteur, QImage::Format_RGB32);
    const QImage& fond = ecran.ImageFond;
    for (int y = 0; y < client.Hauteur; ++y)
        for (int x = 0; x < client.Largeur; ++x)
            attendue.setPixel(x, y, fond.pixel(x % fond.width(), y % fond.height()));
    auto poser = [&](const QImage& sprite, TPoint coin) {
        for (int y = 0; y < sprite.height(); ++y)
            for (int x = 0; x < sprite.width(); ++x) {
                const QPoint p(coin.X + x, coin.Y + y);
                if (sprite.pixel(x, y) != qRgb(0, 255, 255) && attendue.rect().contains(p))
                    attendue.setPixel(p, sprite.pixel(x, y));
            }
    };
    const bool inverse = jeu.CouleurInverse;
    for (int k = 1; k <= tasJoueur; ++k)
        poser(inverse ? ecran.ImagePionN : ecran.ImagePionB, jeu.PositionsTasJoueur[k]);
    for (int k = 1; k <= tasOrdi; ++k)
        poser(inverse ? ecran.ImagePionB : ecran.ImagePionN, jeu.PositionsTasOrdi[k]);
    return attendue;
}

class FenetreTest : public JeuTest {
protected:
    FenetreTest() {
        jeu.PreparerAffichage();
        affichage.ImageFond = affichage.ImageLiege;
    }
};

TEST_F(FenetreTest, LeFondEstPaveJusquALaRangeeCoupeeComprise) {
    // 55 x 59 tiles: cut by the edges, or ending exactly on them.
    for (TTaille client :
         {TTaille{130, 130}, TTaille{110, 118}, TTaille{40, 30}, TTaille{1016, 722}}) {
        SCOPED_TRACE(testing::Message() << client.Largeur << " x " << client.Hauteur);
        plateforme.tailleClient = client;
        jeu.FormPaint();
        EXPECT_EQ(affichage.Fenetre, FenetreAttendue(jeu, affichage, client, 0, 0));
    }
}

TEST_F(FenetreTest, LesTasSontPeintsJusquAVingtPiecesAuPlus) {
    struct Cas {
        int tasJoueur, tasOrdi;
        bool inverse;
        int montresJoueur, montresOrdi;
    } cas[] = {
        {0, 3, false, 0, 3},
        {5, 0, true, 5, 0},
        {20, 20, false, 20, 20},
        {25, 255, false, 20, 20}, // counts out of range never read past slot 20
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.tasJoueur << " and " << c.tasOrdi);
        jeu.TasJoueur = static_cast<std::uint8_t>(c.tasJoueur);
        jeu.TasOrdi = static_cast<std::uint8_t>(c.tasOrdi);
        jeu.CouleurInverse = c.inverse;
        jeu.FormPaint();
        EXPECT_EQ(affichage.Fenetre,
                  FenetreAttendue(
                      jeu, affichage, plateforme.tailleClient, c.montresJoueur, c.montresOrdi));
    }
}

TEST_F(FenetreTest, SansImageDeFondRienNEstPeint) {
    affichage.ImageFond = QImage();
    jeu.TasOrdi = 3;
    jeu.FormPaint();
    EXPECT_TRUE(affichage.Fenetre.isNull());
}

TEST_F(FenetreTest, UnePiecePriseEstPoseeAussitotAuTasDeSonCamp) {
    jeu.FormPaint();
    jeu.NbPrises = 2;
    jeu.AjouterTasOrdi(); // a king: two pieces
    jeu.AjouterTasOrdi();
    EXPECT_EQ(jeu.TasOrdi, 2);
    EXPECT_EQ(jeu.NbPrises, 0);
    jeu.AjouterTasJoueur();
    EXPECT_EQ(jeu.TasJoueur, 1);
    EXPECT_EQ(plateforme.fenetresDessinees, 3);
    EXPECT_EQ(affichage.Fenetre, FenetreAttendue(jeu, affichage, plateforme.tailleClient, 1, 2));
}

TEST_F(FenetreTest, UnTasPleinNePrendPlusRien) {
    jeu.TasJoueur = 19;
    jeu.AjouterTasJoueur();
    EXPECT_EQ(jeu.TasJoueur, 20);
    jeu.AjouterTasJoueur();
    EXPECT_EQ(jeu.TasJoueur, 20);
    jeu.FormPaint();
    const QImage repeinte = affichage.Fenetre;
    jeu.AjouterTasJoueur();
    EXPECT_EQ(affichage.Fenetre, repeinte) << "nothing drawn past the twentieth slot";
}

} // namespace
