#include "game/input/saisie.h"

#include <string>

namespace {

using Aides = Saisie;

constexpr unsigned Vert = 0x00FF00, Rouge = 0xFF0000;

// Which square the frame covers, read back from its place on the board panel.
int CaseEncadree(const TFeuilleDamier& jeu) {
    const int t = jeu.TailleCase;
    return (jeu.Shape1.Left - 6) / t + 10 * ((jeu.Shape1.Top - 6) / t);
}

// Clicks on the lamps (V green, R red) and mouse moves over the board (S), each followed by
// the square framed after it, and its colour.
TEST_F(Aides, LesClicsParcourentLesListes) {
    struct Pas {
        char action;
        int carre;
        unsigned couleur;
    };
    struct Cas {
        const char* raison;
        std::vector<int> preneuses, prises;
        std::vector<Pas> pas;
    } cas[] = {
        {"each click frames the next square beyond the last; 47 lies below 56 and is passed",
         {34, 56, 47},
         {45},
         {{'V', 34, Vert}, {'V', 56, Vert}, {'V', 56, Vert}, {'V', 56, Vert}}},
        {"the mouse over the board starts the walk again; the frame stays meanwhile",
         {34, 56, 47},
         {45},
         {{'V', 34, Vert}, {'V', 56, Vert}, {'S', 56, Vert}, {'V', 34, Vert}}},
        {"a lime frame makes the red lamp start from its first entry",
         {34, 56, 47},
         {45, 67},
         {{'V', 34, Vert}, {'V', 56, Vert}, {'R', 45, Rouge}, {'R', 67, Rouge}, {'V', 34, Vert}}},
        {"a square listed twice is framed once",
         {34, 34, 56},
         {45},
         {{'V', 34, Vert}, {'V', 56, Vert}, {'V', 56, Vert}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.raison);
        Commencer({{90, PionJoueur}});
        jeu.CasesPreneuses.fill(0);
        jeu.CasesPrises.fill(0);
        for (std::size_t k = 0; k < c.preneuses.size(); ++k)
            jeu.CasesPreneuses[k + 1] = static_cast<std::uint8_t>(c.preneuses[k]);
        for (std::size_t k = 0; k < c.prises.size(); ++k)
            jeu.CasesPrises[k + 1] = static_cast<std::uint8_t>(c.prises[k]);
        for (std::size_t k = 0; k < c.pas.size(); ++k) {
            const Pas& p = c.pas[k];
            if (p.action == 'V') jeu.ImageAttaqueClick();
            else if (p.action == 'R') jeu.ImageDangerClick();
            else jeu.ImageDessinMouseMove(5 * T() + 3, 4 * T() + 3); // an empty square
            const std::string etape = std::to_string(k) + " " + p.action;
            ASSERT_TRUE(jeu.Shape1.Visible) << etape;
            EXPECT_EQ(CaseEncadree(jeu), p.carre) << etape;
            EXPECT_EQ(jeu.Shape1.CouleurCadre, p.couleur) << etape;
            EXPECT_EQ(jeu.Shape1.Width, T());
            EXPECT_EQ(jeu.Shape1.Height, T());
        }
    }
}

// The frame covers the square exactly, as the hover's does, whatever the square's size.
TEST_F(Aides, LeCadreSePoseSurLaCase) {
    Commencer({{63, PionJoueur}, {54, PionOrdi}});
    for (int taille : {80, 37}) {
        jeu.TailleCase = taille;
        jeu.DerniereAide = 0;
        jeu.ImageAttaqueClick();
        EXPECT_EQ(jeu.Shape1.Left, 3 * taille + 6);
        EXPECT_EQ(jeu.Shape1.Top, 6 * taille + 6);
        EXPECT_EQ(jeu.Shape1.Width, taille);
        jeu.ImageDangerClick();
        EXPECT_EQ(jeu.Shape1.Left, 4 * taille + 6);
        EXPECT_EQ(jeu.Shape1.Top, 5 * taille + 6);
    }
}

TEST_F(Aides, SansPriseDueRienNeSAllumeNiNeSEncadre) {
    Commencer({{63, PionJoueur}, {34, PionOrdi}});
    ASSERT_EQ(jeu.NbPrises, 0);
    jeu.ImageAttaqueClick();
    jeu.ImageDangerClick();
    EXPECT_FALSE(jeu.Shape1.Visible);
    EXPECT_EQ(jeu.DerniereAide, 0);
    for (TIcone* lampe : {&jeu.ImageAttaque, &jeu.ImageDanger}) {
        jeu.ImageDangerMouseMove(*lampe, 8, 8);
        EXPECT_EQ(jeu.ImageAttaque.Picture, TLampe::Vert);
        EXPECT_EQ(jeu.ImageDanger.Picture, TLampe::Rouge);
        EXPECT_EQ(jeu.CurseurEcran, Curseur::Defaut);
    }
}

// A lamp lights on its inner 9 x 9 pixels only, 4..12 each way; its outer ring puts both
// lamps out and gives back the arrow.
TEST_F(Aides, LaLampeSAllumeSurSonCentreSeulement) {
    struct Cas {
        int x, y;
        bool allumee;
    } cas[] = {{4, 4, true},
               {12, 12, true},
               {4, 12, true},
               {8, 8, true},
               {3, 8, false},
               {13, 8, false},
               {8, 3, false},
               {8, 13, false},
               {0, 0, false},
               {15, 15, false}};
    Commencer({{63, PionJoueur}, {54, PionOrdi}});
    ASSERT_NE(jeu.NbPrises, 0);
    for (const Cas& c : cas) {
        for (bool rouge : {false, true}) {
            TIcone& lampe = rouge ? jeu.ImageDanger : jeu.ImageAttaque;
            const TLampe eteinte = rouge ? TLampe::Rouge : TLampe::Vert;
            const TLampe allumee = rouge ? TLampe::RougeBrille : TLampe::VertBrille;
            jeu.CurseurEcran = Curseur::MainOuverte;
            jeu.ImageDangerMouseMove(lampe, c.x, c.y);
            EXPECT_EQ(lampe.Picture, c.allumee ? allumee : eteinte) << c.x << "," << c.y;
            EXPECT_EQ(jeu.CurseurEcran, c.allumee ? Curseur::MainPointee : Curseur::Defaut);
            jeu.ImageDangerMouseMove(lampe, 1, 1);
        }
    }
}

// A lit lamp stays lit when nothing more is heard of the mouse over it (a quick move off it),
// until the ring or the computer's turn puts it out.
TEST_F(Aides, LaLampeAllumeeResteJusquAuTourDeLOrdinateur) {
    Commencer({{63, PionJoueur}, {54, PionOrdi}, {12, PionOrdi}});
    jeu.ImageDangerMouseMove(jeu.ImageAttaque, 8, 8);
    jeu.ImageDangerMouseMove(jeu.ImageDanger, 8, 8);
    jeu.ImageDessinMouseMove(5 * T() + 3, 4 * T() + 3);
    EXPECT_EQ(jeu.ImageAttaque.Picture, TLampe::VertBrille);
    EXPECT_EQ(jeu.ImageDanger.Picture, TLampe::RougeBrille);

    jeu.ArretAvantOrdinateur = false;
    ASSERT_EQ(GlisserPiece(jeu, 63, 45), Glisse::Jouee);
    EXPECT_EQ(jeu.ImageAttaque.Picture, TLampe::Vert);
    EXPECT_EQ(jeu.ImageDanger.Picture, TLampe::Rouge);
}

} // namespace
