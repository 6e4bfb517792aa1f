#include "game/board/passerelle.h"
#include "support/application_gui.h"
#include "support/fichiers.h"
#include "support/jeu_test.h"

#include <map>

namespace {

// A game at level 1, the panel open and thinking three plies after each move.
class AnalyseReglee : public JeuTest {
protected:
    AnalyseReglee() {
        jeu.Analyse.Limites = {.profondeur = 3};
        jeu.DebutPartie();
        jeu.Cliquer(jeu.MenuAnalyse);
    }

    void AttendreLaFin() {
        for (;;) {
            const Etude::Analyse analyse = jeu.Analyse.Analyste->Derniere();
            if (analyse.demande == jeu.Analyse.Demande && analyse.finie &&
                !jeu.Analyse.Panneau.Profondeur.empty())
                return;
            ASSERT_TRUE(plateforme.AttendreSignal());
        }
    }

    void Coller(const std::string& texte) {
        plateforme.pressePapiers = texte;
        plateforme.reponses = {Reponse::Oui};
        jeu.Cliquer(jeu.MenuColler);
        jeu.SuivreAnalyse();
    }

    // The cells of the game's board that hold these squares, as the board is turned now.
    std::vector<int> Cellules(std::initializer_list<int> cases) const {
        std::vector<int> cellules;
        for (const int numero : cases)
            cellules.push_back(Dames::IndexDuBit(Dames::BitDeCase(numero), jeu.CouleurInverse));
        return cellules;
    }
};

// The arrow of a capture turns on each landing, the board turned or not.
TEST_F(AnalyseReglee, LaFlecheDUnePrisePasseParSesEscales) {
    const struct {
        const char* fen;
        std::initializer_list<int> trajet;
    } cas[] = {
        {"W:W32:B27,17", {32, 21, 12}},
        {"B:W28,38:B23", {23, 32, 43}},
        {"W:WK46,11:B37,22", {46, 28, 17}},
    };
    for (const auto& c : cas) {
        Coller(c.fen);
        AttendreLaFin();
        EXPECT_EQ(jeu.Analyse.Panneau.Fleche, Cellules(c.trajet)) << c.fen;
    }
}

// The board turned round on the same position ("Reprendre d'ici" gives the player Black):
// the arrow turns with it, from Black's man.
TEST_F(AnalyseReglee, LaFlecheSuitLeDamierRetourne) {
    Coller(LireOctets(Fixture("pdn/gaffe.pdn")));
    jeu.CliquerFeuille(1, 0);
    jeu.SuivreAnalyse();
    AttendreLaFin();
    ASSERT_FALSE(jeu.CouleurInverse);
    plateforme.reponses = {Reponse::Oui};
    jeu.Cliquer(jeu.MenuReprendreIci);
    ASSERT_TRUE(jeu.CouleurInverse);
    jeu.SuivreAnalyse();
    EXPECT_EQ(jeu.Analyse.Panneau.Fleche, Cellules({18, 29, 40}));
}

// From one line to five, each with its score and its own moves.
TEST_F(AnalyseReglee, DUneACinqLignes) {
    jeu.Cliquer(jeu.MenuLignes[4]);
    AttendreLaFin();
    const std::vector<std::string> cinq = jeu.Analyse.Panneau.Meilleurs;
    ASSERT_EQ(cinq.size(), 5u);
    for (std::size_t k = 1; k < cinq.size(); ++k)
        EXPECT_NE(cinq[k].substr(cinq[k].find("   ")), cinq[0].substr(cinq[0].find("   ")));
    jeu.Cliquer(jeu.MenuLignes[0]);
    EXPECT_EQ(jeu.Analyse.Panneau.Meilleurs, std::vector<std::string>{cinq[0]});
    EXPECT_TRUE(jeu.MenuLignes[0].Checked);
    EXPECT_FALSE(jeu.MenuLignes[4].Checked);
}

// F6 stops the analysis and keeps what it found; the pause holds over a new position, which
// shows nothing of the old one, until F6 again analyses the position shown.
TEST_F(AnalyseReglee, LaPauseEtLaReprise) {
    EXPECT_EQ(jeu.MenuPauseAnalyse.ShortCut, "F6");
    AttendreLaFin();
    jeu.Cliquer(jeu.MenuPauseAnalyse);
    EXPECT_EQ(jeu.Analyse.Demande, 0u);
    EXPECT_FALSE(jeu.Analyse.Panneau.Meilleurs.empty());
    EXPECT_EQ(jeu.Analyse.Panneau.Etat, "Analyse suspendue : F6 la reprend.");
    EXPECT_EQ(jeu.Annonces.back(), "Analyse suspendue : F6 la reprend.");
    EXPECT_EQ(jeu.MenuPauseAnalyse.Caption, "Reprendre l'analyse");

    Coller("W:W32:B27,17");
    EXPECT_EQ(jeu.Analyse.Demande, 0u);
    EXPECT_TRUE(jeu.Analyse.Panneau.Meilleurs.empty());
    EXPECT_TRUE(jeu.Analyse.Panneau.Fleche.empty());
    EXPECT_EQ(jeu.Analyse.Panneau.Etat, "Analyse suspendue : F6 la reprend.");

    jeu.Cliquer(jeu.MenuPauseAnalyse);
    EXPECT_EQ(jeu.Annonces.back(), "L'analyse reprend.");
    EXPECT_NE(jeu.Analyse.Demande, 0u);
    AttendreLaFin();
    EXPECT_EQ(jeu.Analyse.Panneau.Fleche, Cellules({32, 21, 12}));

    // Closing the panel forgets the pause.
    jeu.Cliquer(jeu.MenuPauseAnalyse);
    jeu.Cliquer(jeu.MenuAnalyse);
    EXPECT_FALSE(jeu.MenuPauseAnalyse.Enabled);
    jeu.Cliquer(jeu.MenuAnalyse);
    EXPECT_FALSE(jeu.Analyse.Suspendue);
    EXPECT_NE(jeu.Analyse.Demande, 0u);
}

// A new limit thinks the position again within it.
TEST_F(AnalyseReglee, UneNouvelleLimiteRelanceLAnalyse) {
    const std::uint64_t avant = jeu.Analyse.Demande;
    jeu.Cliquer(jeu.MenuLimites[0]);
    EXPECT_EQ(jeu.Analyse.Limites, (Etude::LimitesAnalyse{20, std::chrono::milliseconds(0)}));
    EXPECT_GT(jeu.Analyse.Demande, avant);
    jeu.Cliquer(jeu.MenuLimites[5]);
    EXPECT_EQ(jeu.Analyse.Limites.temps.count(), 0);
    EXPECT_EQ(jeu.Analyse.Limites.profondeur, Expert::ProfondeurMax);
}

// The players, the event and the result of a game imported, above the analysis; none once a
// new game begins.
TEST_F(AnalyseReglee, LEnteteDeLaPartieImportee) {
    Coller("[Event \"Championnat\"]\n[White \"Dupont\"]\n[Black \"Durand\"]\n[Result \"2-0\"]\n"
           "1. 32-28 19-23 2-0");
    EXPECT_EQ(jeu.Analyse.Panneau.Entete, "Dupont – Durand\nChampionnat, 2-0");
    Coller("1. 32-28 19-23 *");
    EXPECT_EQ(jeu.Analyse.Panneau.Entete, "");
    Coller("[White \"Dupont\"]\n1. 32-28 *");
    EXPECT_EQ(jeu.Analyse.Panneau.Entete, "Dupont – ?\n?, *");
    jeu.DebutPartie();
    jeu.SuivreAnalyse();
    EXPECT_EQ(jeu.Analyse.Panneau.Entete, "");
}

using Valeurs = std::map<std::string, std::string>;

// What the settings hold, read at start and written at the end; an odd value leaves the
// default, and the defaults are not written.
TEST(ReglagesAnalyse, LusEtEcrits) {
    AssurerApplicationGui();
    const struct {
        Valeurs lues;
        std::size_t limite, lignes;
        int processeurs;
        Valeurs ecrites;
    } cas[] = {
        {{}, 3, 3, 4, {}},
        {{{"LimiteAnalyse", "10 s"}, {"LignesAnalyse", "5"}, {"Processeurs", "2"}},
         2,
         5,
         2,
         {{"LimiteAnalyse", "10 s"}, {"LignesAnalyse", "5"}, {"Processeurs", "2"}}},
        {{{"LimiteAnalyse", "sans limite"}, {"LignesAnalyse", "0"}, {"Processeurs", "9"}},
         5,
         3,
         4,
         {{"LimiteAnalyse", "sans limite"}}},
        {{{"LimiteAnalyse", "30"}, {"LignesAnalyse", "2x"}, {"Processeurs", "-1"}}, 3, 3, 4, {}},
    };
    for (const auto& c : cas) {
        PlateformeSansEcran plateforme;
        plateforme.coeurs = 8;
        TFeuilleDamier jeu{plateforme};
        plateforme.magasin.valeurs = c.lues;
        jeu.FormCreate();
        EXPECT_TRUE(jeu.MenuLimites[c.limite].Checked) << c.limite;
        EXPECT_EQ(jeu.Analyse.Lignes, c.lignes);
        EXPECT_EQ(jeu.Processeurs, c.processeurs);
        EXPECT_EQ(jeu.MenuProcesseurs.Articles.size(), 8u);
        plateforme.magasin.valeurs.clear();
        ASSERT_TRUE(jeu.EcrireReglages(plateforme.magasin));
        Valeurs ecrites;
        for (const auto& [nom, valeur] : plateforme.magasin.valeurs)
            if (nom == "LimiteAnalyse" || nom == "LignesAnalyse" || nom == "Processeurs")
                ecrites[nom] = valeur;
        EXPECT_EQ(ecrites, c.ecrites);
    }
}

// Half the cores, at most eight, one at least; the menu offers up to eight, or the cores.
TEST(ReglagesAnalyse, ProcesseursParDefaut) {
    AssurerApplicationGui();
    const struct {
        int coeurs, parDefaut;
        std::size_t offerts;
    } cas[] = {{1, 1, 1}, {2, 1, 2}, {6, 3, 6}, {16, 8, 8}, {64, 8, 8}};
    for (const auto& c : cas) {
        PlateformeSansEcran plateforme;
        plateforme.coeurs = c.coeurs;
        TFeuilleDamier jeu{plateforme};
        EXPECT_EQ(jeu.Processeurs, c.parDefaut) << c.coeurs;
        EXPECT_EQ(jeu.MenuProcesseurs.Articles.size(), c.offerts) << c.coeurs;
    }
}

} // namespace
