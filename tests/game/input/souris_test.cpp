#include "game/input/geometrie.h"
#include "game/input/saisie.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <tuple>

namespace {

using Souris = Saisie;

int Centre(int indice, int taille) { return indice * taille + taille / 2; }

// The picture is laid 4 pixels inside its square, in the board panel's coordinates, which
// begin 6 pixels before the board picture's; the frame covers the square exactly.
TEST_F(Souris, LeSurvolPoseLImageDuJoueurSurSaPiece) {
    struct Cas {
        const char* raison;
        std::uint8_t piece;
        bool noirs;
        TImage TFeuilleDamier::*montree;
        TImage TFeuilleDamier::*cachee;
    } cas[] = {
        {"white man", PionJoueur, false, &TFeuilleDamier::ImagePionB, &TFeuilleDamier::ImagePionN},
        {"black man", PionJoueur, true, &TFeuilleDamier::ImagePionN, &TFeuilleDamier::ImagePionB},
        {"white king", DameJoueur, false, &TFeuilleDamier::ImageDameB, &TFeuilleDamier::ImageDameN},
        {"black king", DameJoueur, true, &TFeuilleDamier::ImageDameN, &TFeuilleDamier::ImageDameB},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.raison);
        Commencer({{63, c.piece}});
        jeu.CouleurInverse = c.noirs;
        jeu.ImageDessinMouseMove(Centre(3, T()), Centre(6, T()));
        const TImage& montree = jeu.*c.montree;
        const TImage& cachee = jeu.*c.cachee;
        EXPECT_TRUE(montree.Visible);
        EXPECT_FALSE(cachee.Visible);
        EXPECT_EQ(montree.Left, 3 * T() + 10);
        EXPECT_EQ(montree.Top, 6 * T() + 10);
        EXPECT_EQ(cachee.Left, montree.Left);
        EXPECT_EQ(cachee.Top, montree.Top);
        EXPECT_TRUE(jeu.Shape1.Visible);
        EXPECT_EQ(jeu.Shape1.CouleurCadre, 0xFFFFFFu);
        EXPECT_EQ(jeu.Shape1.Left, 3 * T() + 6);
        EXPECT_EQ(jeu.Shape1.Top, 6 * T() + 6);
        EXPECT_EQ(jeu.Shape1.Width, T());
        EXPECT_EQ(jeu.Shape1.Height, T());
        EXPECT_EQ(jeu.CurseurEcran, Curseur::MainOuverte);
    }
}

// The window opens with no piece picture in view: only the hover shows one.
TEST_F(Souris, AucuneImageDePieceALaCreation) {
    for (const TImage* image : {&jeu.ImagePionB, &jeu.ImagePionN, &jeu.ImageDameB, &jeu.ImageDameN})
        EXPECT_FALSE(image->Visible);
    EXPECT_FALSE(jeu.Shape1.Visible);
}

TEST_F(Souris, HorsDUnePieceLeSurvolCacheToutSaufUnCadreDIndice) {
    Commencer({{63, PionJoueur}});
    jeu.ImageDessinMouseMove(Centre(3, T()), Centre(6, T()));
    jeu.ImageDessinMouseMove(Centre(4, T()), Centre(6, T())); // a light square
    EXPECT_FALSE(jeu.ImagePionB.Visible);
    EXPECT_FALSE(jeu.Shape1.Visible);
    EXPECT_EQ(jeu.CurseurEcran, Curseur::Defaut);

    jeu.Shape1.CouleurCadre = 0x00FF00;
    jeu.Shape1.Visible = true;
    jeu.ImageDessinMouseMove(Centre(5, T()), Centre(4, T())); // an empty square
    EXPECT_TRUE(jeu.Shape1.Visible);
}

TEST_F(Souris, QuandUnePriseEstDueSeulesLesPiecesQuiPrennentSePrennent) {
    Commencer({{63, PionJoueur}, {67, PionJoueur}, {56, PionOrdi}});
    jeu.ImageDessinMouseMove(Centre(3, T()), Centre(6, T()));
    EXPECT_FALSE(jeu.ImagePionB.Visible);
    EXPECT_EQ(jeu.CurseurEcran, Curseur::Defaut);
    jeu.ImageDessinMouseMove(Centre(7, T()), Centre(6, T()));
    EXPECT_TRUE(jeu.ImagePionB.Visible);
}

// Off the board the hover finds no square, and acts as over a light one, whether a capture
// is due or not. Two of these points once wrapped round onto the capturing man's square 67.
TEST_F(Souris, HorsDuDamierLeSurvolNeTrouveAucuneCase) {
    const std::pair<int, int> points[] = {
        {-1, Centre(6, T())},
        {Centre(7, T()), -1},
        {10 * T(), Centre(6, T())},
        {Centre(7, T()), 10 * T()},
        {-23 * T(), Centre(9, T())},
        {263 * T(), Centre(6, T())},
        {INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN},
    };
    const Cases sansPrise = {{63, PionJoueur}, {67, PionJoueur}};
    const Cases avecPrise = {{63, PionJoueur}, {67, PionJoueur}, {56, PionOrdi}};
    auto survoler = [&](const Cases& pieces, int x, int y) {
        Commencer(pieces);
        jeu.ImageDessinMouseMove(Centre(7, T()), Centre(6, T()));
        EXPECT_TRUE(jeu.ImagePionB.Visible);
        jeu.ImageDessinMouseMove(x, y);
        return std::tuple(jeu.ImagePionB.Visible, jeu.Shape1.Visible, jeu.CurseurEcran);
    };
    for (const Cases& pieces : {sansPrise, avecPrise}) {
        const auto caseClaire = survoler(pieces, Centre(4, T()), Centre(6, T()));
        for (auto [x, y] : points) EXPECT_EQ(survoler(pieces, x, y), caseClaire) << x << ", " << y;
    }
}

TEST_F(Souris, HorsDuTourDuJoueurRienNeSePrend) {
    Commencer({{63, PionJoueur}});
    jeu.ImageDessinMouseMove(Centre(3, T()), Centre(6, T()));
    jeu.TourJoueur = false;
    jeu.DerniereAide = 3;
    // The mouse reaching the picture hides it; a press there takes nothing.
    jeu.ImagePionBMouseMove(jeu.ImagePionB, 5, 5);
    EXPECT_FALSE(jeu.ImagePionB.Visible);
    EXPECT_FALSE(jeu.Shape1.Visible);
    jeu.ImagePionBMouseDown(jeu.ImagePionB, 5, 5);
    EXPECT_FALSE(jeu.EnGlissement);
    EXPECT_EQ(jeu.Plateau[63], PionJoueur);
    jeu.ImageDessinMouseMove(Centre(3, T()), Centre(6, T()));
    EXPECT_EQ(jeu.DerniereAide, 0);
    EXPECT_FALSE(jeu.ImagePionB.Visible);
}

TEST_F(Souris, LAppuiLaisseUneTraceEtEffaceLesAnciennes) {
    Commencer({{63, DameJoueur}, {12, CaseQuittee}});
    jeu.ImageDessinMouseMove(Centre(3, T()), Centre(6, T()));
    plateforme.casesDessinees.clear();
    jeu.ImagePionBMouseDown(jeu.ImageDameB, 7, 9);
    EXPECT_TRUE(jeu.EnGlissement);
    EXPECT_TRUE(jeu.DameEnMain);
    EXPECT_EQ(jeu.CaseDepart, 63);
    EXPECT_EQ(jeu.DecalageX, 7);
    EXPECT_EQ(jeu.DecalageY, 9);
    EXPECT_EQ(jeu.Plateau[63], CaseQuittee);
    EXPECT_EQ(jeu.Plateau[12], Vide);
    EXPECT_FALSE(jeu.Shape1.Visible);
    EXPECT_EQ(plateforme.casesDessinees, (std::vector<int>{12, 63, 63}));
    EXPECT_TRUE(plateforme.sons.empty());
}

// Dragged far beyond the board, the picture stops at its edge and drops on an edge square.
TEST_F(Souris, LeGlissementResteSurLeDamier) {
    Commencer({{90, DameJoueur}});
    jeu.ImageDessinMouseMove(Centre(0, T()), Centre(9, T()));
    jeu.ImagePionBMouseDown(jeu.ImageDameB, 10, 10);
    jeu.ImagePionBMouseMove(jeu.ImageDameB, 10 + 5000, 10 - 5000);
    EXPECT_EQ(jeu.CurseurEcran, Curseur::Poing);
    EXPECT_EQ(jeu.ImageDameB.Left, jeu.ImageDessin.Width - T() + 12);
    EXPECT_EQ(jeu.ImageDameB.Top, 8);
    jeu.ImagePionBMouseUp(jeu.ImageDameB);
    EXPECT_EQ(jeu.Plateau[9], DameJoueur);
    EXPECT_TRUE(jeu.MainPassee);
    EXPECT_FALSE(jeu.ImageDameB.Visible);
    EXPECT_EQ(jeu.CurseurEcran, Curseur::Defaut);
}

// The drop square is read from where the picture lies: anywhere up to two thirds of a square
// past a resting place still drops there.
TEST_F(Souris, LaCaseDArriveeVientDeLaPlaceDeLImage) {
    jeu.ReinitialiserPartie(); // the square's size comes with the layout
    const struct Cas {
        int decalage; // pixels past the resting place over square 54
        int arrivee;
    } cas[] = {{0, 54}, {T() - 10 - T() / 3 - 1, 54}, {T() - 10 - T() / 3, 55}};
    for (const Cas& c : cas) {
        Commencer({{63, PionJoueur}});
        jeu.ImageDessinMouseMove(Centre(3, T()), Centre(6, T()));
        jeu.ImagePionBMouseDown(jeu.ImagePionB, 0, 0);
        jeu.ImagePionBMouseMove(jeu.ImagePionB,
                                4 * T() + 10 - jeu.ImagePionB.Left + c.decalage,
                                5 * T() + 10 - jeu.ImagePionB.Top);
        jeu.MainPassee = false;
        jeu.ImagePionBMouseUp(jeu.ImagePionB);
        EXPECT_EQ(jeu.MainPassee, c.arrivee == 54) << c.decalage;
        EXPECT_EQ(jeu.Plateau[63], c.arrivee == 54 ? CaseQuittee : PionJoueur) << c.decalage;
    }
}

// A drag cut short by anything that takes the mouse (a box, a dialog, the about box, a menu
// or the window losing the focus, which the window turns into RemettrePieceEnMain) puts the
// piece back on its square: the release that follows plays nothing, and nothing is lost.
TEST_F(Souris, UnGlissementInterrompuRemetLaPiece) {
    TDialogueFichier dialogue;
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"une boîte", [&] { jeu.Demander(TypeBoite::Information, "?", Boutons::OK); }},
        {"un dialogue", [&] { jeu.ChoisirFichier(dialogue); }},
        {"la boîte A propos", [&] { jeu.Cliquer(jeu.MenuAPropos); }},
        {"un menu ou la fenêtre quittée", [&] { jeu.RemettrePieceEnMain(); }},
    };
    for (const auto& [nom, interrompre] : interruptions) {
        for (const std::uint8_t piece : {PionJoueur, DameJoueur}) {
            SCOPED_TRACE(testing::Message() << nom << ", piece " << int(piece));
            Commencer({{63, piece}, {12, PionOrdi}});
            TImage& image = piece == PionJoueur ? jeu.ImagePionB : jeu.ImageDameB;
            jeu.ImageDessinMouseMove(Centre(3, T()), Centre(6, T()));
            jeu.ImagePionBMouseDown(image, 10, 10);
            jeu.ImagePionBMouseMove(image, 10 + T() / 2, 10 - T() / 2);
            ASSERT_EQ(jeu.Plateau[63], CaseQuittee);
            interrompre();
            EXPECT_FALSE(jeu.EnGlissement);
            EXPECT_EQ(jeu.Plateau[63], piece);
            EXPECT_FALSE(image.Visible);
            EXPECT_EQ(jeu.CurseurEcran, Curseur::Defaut);
            jeu.MainPassee = false;
            jeu.ImagePionBMouseUp(image);
            EXPECT_FALSE(jeu.MainPassee);
            EXPECT_EQ(jeu.Plateau[63], piece);
            EXPECT_EQ(std::count(jeu.Plateau.begin(), jeu.Plateau.end(), piece), 1);
        }
    }
}

// The pointer left still on a piece that has just come under it (the landing of a capture
// that goes on, a new turn after the computer's answer): the picture is there at once, and a
// press takes the piece without the mouse having to move.
TEST_F(Souris, LeSurvolSeFaitSousLePointeurImmobile) {
    Commencer({{63, PionJoueur}, {54, PionOrdi}, {34, PionOrdi}});
    plateforme.pointeur = TPoint{Centre(5, T()), Centre(4, T())};
    ASSERT_EQ(GlisserPiece(jeu, 63, 45), Glisse::Jouee);
    ASSERT_EQ(jeu.RaflePion, 45);
    EXPECT_TRUE(jeu.ImagePionB.Visible) << "the landing square is under the pointer";
    EXPECT_EQ(jeu.ImagePionB.Left, Geometrie::Repos(5, T()));
    EXPECT_EQ(jeu.ImagePionB.Top, Geometrie::Repos(4, T()));
    jeu.ImagePionBMouseDown(jeu.ImagePionB, 10, 10);
    EXPECT_TRUE(jeu.EnGlissement);
    jeu.RemettrePieceEnMain();

    plateforme.pointeur = TPoint{Centre(3, T()), Centre(6, T())};
    Commencer({{63, PionJoueur}});
    EXPECT_TRUE(jeu.ImagePionB.Visible) << "a turn that begins under the pointer";
    plateforme.pointeur.reset();
    Commencer({{63, PionJoueur}});
    EXPECT_FALSE(jeu.ImagePionB.Visible) << "the pointer elsewhere";
}

} // namespace
