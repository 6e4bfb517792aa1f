#include "display/affichage.h"
#include "support/application_gui.h"
#include "support/jeu_test.h"

namespace {

using M = TFeuilleDamier;

// The window as the player finds it: created on an empty store, first game shown. Each test
// sees only what its own menu commands ask of the platform.
class Options : public JeuTest {
protected:
    Options() {
        AssurerApplicationGui();
        jeu.FormCreate();
        jeu.FormShow();
        plateforme.boites.clear();
        plateforme.sons.clear();
        plateforme.casesDessinees.clear();
        plateforme.repeints = 0;
    }
    const QImage& Dessin() { return affichage.ImageDessin; }
};

// The level never changes in the middle of a game: the item already checked does nothing at
// all, and a refused new game leaves the game as it was.
TEST_F(Options, UnNiveauQuiNeCommencePasDePartieNeChangeRien) {
    struct Cas {
        TMenuItem M::*article;
        bool partieModifiee;
        std::vector<std::string> questions;
    } cas[] = {
        {&M::Menuniveau1, false, {}},
        {&M::Menuniveau1, true, {}},
        {&M::Menuniveau3,
         true,
         {"La partie en cours n'a pas été sauvegardée.\n\n"
          "Voulez-vous continuer sans sauvegarder ?"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message()
                     << (jeu.*c.article).Caption << ", unsaved game " << c.partieModifiee);
        plateforme.boites.clear();
        Placer({{56, PionJoueur}, {45, PionOrdi}});
        const TPlateau position = jeu.Plateau;
        const auto numero = jeu.NumeroPartie;
        jeu.PartieModifiee = c.partieModifiee;
        plateforme.reponses = {Reponse::Non};
        jeu.Cliquer(jeu.*c.article);
        EXPECT_EQ(TextesBoites(), c.questions);
        EXPECT_EQ(jeu.Niveau, 1);
        EXPECT_TRUE(jeu.Menuniveau1.Checked);
        EXPECT_FALSE(jeu.Menuniveau3.Checked);
        EXPECT_EQ(jeu.NumeroPartie, numero);
        EXPECT_EQ(jeu.Plateau, position);
        EXPECT_EQ(jeu.PartieModifiee, c.partieModifiee);
    }
}

TEST_F(Options, LaVitesseEstLeTagDeLArticle) {
    const std::pair<TMenuItem M::*, int> cas[] = {
        {&M::Lente1, 7}, {&M::Normale1, 5}, {&M::Rapide1, 0}, {&M::Normale1, 5}};
    for (auto [article, vitesse] : cas) {
        jeu.Cliquer(jeu.*article);
        EXPECT_EQ(jeu.Vitesse, vitesse);
        EXPECT_TRUE((jeu.*article).Checked);
        EXPECT_EQ(jeu.Lente1.Checked + jeu.Normale1.Checked + jeu.Rapide1.Checked, 1);
    }
}

// Choosing a background copies its picture and repaints, even when it is already the one.
TEST_F(Options, ChaqueFondEtSonImage) {
    struct Cas {
        TMenuItem M::*article;
        const QImage TAffichage::*image;
        int tag;
    } cas[] = {
        {&M::MenuTextureBoisclair, &TAffichage::ImageBoisclair, 1},
        {&M::MenuTextureBoisFonce, &TAffichage::ImageBoisFonce, 2},
        {&M::MenuTextureLiege, &TAffichage::ImageLiege, 3},
        {&M::MenuTextureParchemin, &TAffichage::ImageParchemin, 4},
    };
    TMenuItem* fonds[] = {&jeu.MenuTextureBoisclair,
                          &jeu.MenuTextureBoisFonce,
                          &jeu.MenuTextureLiege,
                          &jeu.MenuTextureParchemin};
    for (const Cas& c : cas) {
        SCOPED_TRACE((jeu.*c.article).Caption);
        for (int fois = 1; fois <= 2; ++fois) {
            const int repeints = plateforme.repeints;
            jeu.Cliquer(jeu.*c.article);
            EXPECT_EQ(plateforme.repeints, repeints + 1);
            EXPECT_EQ(jeu.TagFond, c.tag);
            EXPECT_FALSE(affichage.ImageFond.isNull());
            EXPECT_TRUE(affichage.ImageFond == affichage.*c.image);
            for (TMenuItem* fond : fonds) EXPECT_EQ(fond->Checked, fond == &(jeu.*c.article));
        }
    }
    EXPECT_TRUE(plateforme.boites.empty());
    EXPECT_TRUE(plateforme.casesDessinees.empty());
}

TEST_F(Options, LeStyleDuDamierRedessineToutLeDamier) {
    const QImage marbre = Dessin().copy();
    jeu.Cliquer(jeu.MenuDamierUni);
    EXPECT_TRUE(jeu.MenuDamierUni.Checked);
    EXPECT_FALSE(jeu.MenuDamierMarbre.Checked);
    EXPECT_EQ(plateforme.casesDessinees, std::vector<int>{ToutLeDamier});
    EXPECT_FALSE(Dessin() == marbre);

    jeu.Cliquer(jeu.MenuDamierMarbre);
    EXPECT_TRUE(jeu.MenuDamierMarbre.Checked);
    EXPECT_FALSE(jeu.MenuDamierUni.Checked);
    EXPECT_EQ(plateforme.casesDessinees, (std::vector<int>{ToutLeDamier, ToutLeDamier}));
    EXPECT_TRUE(Dessin() == marbre);
}

TEST_F(Options, LesNumerosDesCasesBasculentAChaqueChoix) {
    const QImage sans = Dessin().copy();
    jeu.Cliquer(jeu.MenuNumeroCases);
    EXPECT_TRUE(jeu.MenuNumeroCases.Checked);
    EXPECT_EQ(plateforme.casesDessinees, std::vector<int>{ToutLeDamier});
    EXPECT_FALSE(Dessin() == sans);

    jeu.Cliquer(jeu.MenuNumeroCases);
    EXPECT_FALSE(jeu.MenuNumeroCases.Checked);
    EXPECT_EQ(plateforme.casesDessinees, (std::vector<int>{ToutLeDamier, ToutLeDamier}));
    EXPECT_TRUE(Dessin() == sans);
}

TEST_F(Options, LaMusiqueSuitSaCoche) {
    jeu.PanelHint.Caption = "La musique est audible si cette option est cochée";
    jeu.Cliquer(jeu.MenuMusique);
    EXPECT_TRUE(jeu.MenuMusique.Checked);
    EXPECT_EQ(plateforme.musique, EtatMusique::EnCours);
    EXPECT_EQ(plateforme.demarragesMusique, 1);
    EXPECT_EQ(jeu.PanelHint.Caption, "");

    // Checked, the timer starts it again once it has ended.
    plateforme.musique = EtatMusique::Arretee;
    jeu.Minuterie1Timer();
    EXPECT_EQ(plateforme.demarragesMusique, 2);

    jeu.Cliquer(jeu.MenuMusique);
    EXPECT_FALSE(jeu.MenuMusique.Checked);
    EXPECT_EQ(plateforme.musique, EtatMusique::Arretee);
    for (int tic = 1; tic <= 3; ++tic) jeu.Minuterie1Timer();
    EXPECT_EQ(plateforme.musique, EtatMusique::Arretee);
    EXPECT_EQ(plateforme.demarragesMusique, 2);
}

TEST_F(Options, LAideEtLaBoiteAProposSontCellesDeLaPlateforme) {
    jeu.Cliquer(jeu.MenuRubriqueAide);
    EXPECT_EQ(plateforme.aides, std::vector<std::string>{"Quadrelle v.2.HLP"});
    EXPECT_EQ(plateforme.aProposMontres, 0);

    jeu.CurseurEcran = Curseur::Defaut;
    jeu.Cliquer(jeu.MenuAPropos);
    EXPECT_EQ(plateforme.aProposMontres, 1);
    EXPECT_EQ(jeu.CurseurEcran, Curseur::MainPointee);
    EXPECT_EQ(plateforme.aides.size(), 1u);
}

TEST_F(Options, UnArticleInactifOuSansCommandeNeFaitRien) {
    struct Cas {
        TMenuItem M::*article;
        bool actif;
    } cas[] = {
        {&M::MenuMusique, false},
        {&M::Menuniveau2, false},
        {&M::MenuNumeroCases, false},
        {&M::MenuSauvegarder, false},
        {&M::MenuFichier, true}, // a menu title: no command of its own
    };
    for (const Cas& c : cas) {
        TMenuItem& article = jeu.*c.article;
        SCOPED_TRACE(article.Caption);
        article.Enabled = c.actif;
        const auto numero = jeu.NumeroPartie;
        jeu.Cliquer(article);
        EXPECT_FALSE(article.Checked);
        EXPECT_TRUE(plateforme.boites.empty());
        EXPECT_TRUE(plateforme.casesDessinees.empty());
        EXPECT_EQ(plateforme.demarragesMusique, 0);
        EXPECT_EQ(jeu.NumeroPartie, numero);
        EXPECT_TRUE(jeu.Menuniveau1.Checked);
        article.Enabled = true;
    }
}

// Checking a radio item unchecks only its own group; the two check items stand apart.
TEST_F(Options, ChaqueGroupeRadioGardeSaCoche) {
    jeu.MenuNumeroCases.Checked = true;
    jeu.MenuMusique.Checked = true;
    const std::vector<std::vector<TMenuItem*>> groupes = {
        {&jeu.Menuniveau1, &jeu.Menuniveau2, &jeu.Menuniveau3},
        {&jeu.Lente1, &jeu.Normale1, &jeu.Rapide1},
        {&jeu.MenuTextureBoisclair,
         &jeu.MenuTextureBoisFonce,
         &jeu.MenuTextureLiege,
         &jeu.MenuTextureParchemin},
        {&jeu.MenuDamierMarbre, &jeu.MenuDamierUni},
    };
    // Starts from the state the empty store gave.
    std::vector<TMenuItem*> coches = {
        &jeu.Menuniveau1, &jeu.Rapide1, &jeu.MenuTextureParchemin, &jeu.MenuDamierMarbre};
    const std::pair<std::size_t, TMenuItem*> choix[] = {
        {1, &jeu.Lente1},
        {0, &jeu.Menuniveau3},
        {2, &jeu.MenuTextureLiege},
        {3, &jeu.MenuDamierUni},
        {1, &jeu.Normale1},
        {0, &jeu.Menuniveau2},
        {2, &jeu.MenuTextureBoisclair},
    };
    for (auto [groupe, article] : choix) {
        SCOPED_TRACE(article->Caption);
        jeu.Cocher(*article);
        coches[groupe] = article;
        for (std::size_t g = 0; g < groupes.size(); ++g)
            for (TMenuItem* item : groupes[g]) EXPECT_EQ(item->Checked, item == coches[g]);
        EXPECT_TRUE(jeu.MenuNumeroCases.Checked);
        EXPECT_TRUE(jeu.MenuMusique.Checked);
    }
}

} // namespace
