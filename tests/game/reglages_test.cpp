/*
 * The tests run the game's main window against an in-memory store and a platform with no screen,
 * and check which options it reads at start and which it writes when it closes. Values go into the
 * store before FormCreate, which turns them into check marks and settings; FormShow begins the
 * first game, and Close asks its question and writes the options back. Most tests are tables of
 * stored texts, with a new window for each row, so nothing carries over from one to the next. The
 * last ones cover the mouse over the background, the hint panel and the options written only once
 * chosen.
 */
#include "display/affichage.h"
#include "support/application_gui.h"
#include "support/jeu_test.h"

#include <map>

namespace {

using Valeurs = std::map<std::string, std::string>;

// Box texts are compared whole, so a change of wording in the game has to be repeated here.
const std::string TexteQuitter = "Voulez vous quitter le QUADRELLE ?";
const std::string TexteNonSauvee =
    "La partie en cours n'a pas été sauvegardée.\n\nVoulez-vous continuer sans sauvegarder ?";

// What a first run stores when the player changed nothing.
const Valeurs ReglagesDeDepart = {
    {"Niveau", "1"},
    {"Force", "11"},
    {"Ecran", "Parchemin"},
    {"Musique", "false"},
    {"Vitesse", "3"},
    {"Damier", "Marbre"},
    {"Langue", "systeme"},
};

// A main window created on a store that holds these values. Each run of the program is a new
// one, since reading a value only ever changes what differs from the window's initial state.
struct Fenetre {
    // The order of these members matters: jeu is built with references to the other two, so it
    // must come after them, and is then also destroyed before them.
    PlateformeSansEcran plateforme;
    TAffichage affichage;
    TFeuilleDamier jeu{plateforme, affichage};

    // The store is filled before FormCreate because that call reads it; values set later would not
    // be seen at start. With no arguments the store is empty, as on a first run. Names in
    // illisibles stand for values that are present but cannot be read as text. FormShow is left to
    // the tests, so some of them can look at the window before its first game.
    explicit Fenetre(const Valeurs& valeurs = {}, std::vector<std::string> illisibles = {}) {
        AssurerApplicationGui();
        plateforme.magasin.valeurs = valeurs;
        plateforme.magasin.illisibles = std::move(illisibles);
        jeu.FormCreate();
    }

    // Quits with "Oui" and returns only what the closing wrote.
    Valeurs Quitter() {
        // Emptying the store first means that whatever the map holds afterwards was written by
        // Close. The boxes already shown are not cleared, so a test that counts them counts those
        // from before the closing too.
        plateforme.magasin.valeurs.clear();
        plateforme.magasin.ecritures.clear();
        plateforme.reponses = {Reponse::Oui};
        jeu.Close();
        // The map is returned as a copy, so a test can still use it after the window is gone, for
        // example to start a second one.
        return plateforme.magasin.valeurs;
    }

    // A null image here means that the background has no picture, only the plain colour.
    const QImage& Fond() { return affichage.ImageFond; }
};

// The checked items of one radio group.
int Coches(std::initializer_list<const TMenuItem*> groupe) {
    // Tests expect exactly 1, which catches both a group with nothing checked and one where the
    // former item stayed checked beside the new one.
    int coches = 0;
    for (const TMenuItem* item : groupe) coches += item->Checked;
    return coches;
}

TEST(Reglages, UnPremierLancementPrendLesValeursDeDepartEtLesEnregistre) {
    Fenetre f;
    EXPECT_EQ(f.jeu.TagFond, 4);
    // This comes before the comparison because two null images are equal: if no picture had been
    // loaded, the next line alone would still pass.
    EXPECT_FALSE(f.Fond().isNull());
    EXPECT_TRUE(f.Fond() == f.affichage.ImageParchemin);
    EXPECT_TRUE(f.jeu.MenuTextureParchemin.Checked);
    EXPECT_FALSE(f.jeu.MenuTextureBoisFonce.Checked);
    EXPECT_TRUE(f.jeu.MenuDamierMarbre.Checked);
    EXPECT_FALSE(f.jeu.MenuDamierUni.Checked);
    EXPECT_FALSE(f.jeu.MenuMusique.Checked);
    // The speed in use is not the number stored: the fast item runs with 0 and is saved as "3".
    EXPECT_EQ(f.jeu.Vitesse, 0);
    EXPECT_TRUE(f.jeu.Rapide1.Checked);
    EXPECT_TRUE(f.jeu.Menuniveau1.Checked);
    // The two counts must match once reading is over, so the store is not left open while the game
    // runs. The same check after closing covers the writing.
    EXPECT_EQ(f.plateforme.magasin.fermetures, f.plateforme.magasin.ouvertures);

    f.jeu.FormShow();
    EXPECT_EQ(f.jeu.Niveau, 1);
    EXPECT_EQ(f.Quitter(), ReglagesDeDepart);
    // The map compared above has lost the order and would hide a key written twice; this list
    // shows that each key is written once, in this order.
    EXPECT_EQ(f.plateforme.magasin.ecritures,
              (std::vector<std::string>{
                  "Niveau", "Force", "Ecran", "Musique", "Vitesse", "Damier", "Langue"}));
    EXPECT_EQ(f.plateforme.magasin.fermetures, f.plateforme.magasin.ouvertures);
    EXPECT_TRUE(f.plateforme.fenetreFermee);
    // The single box is the quit question, so a successful save adds no message of its own.
    EXPECT_EQ(f.plateforme.boites.size(), 1u);
}

// Stored "1", "2" and "3" become speeds 7, 5 and 0. Any other text in the table gives the fast
// item and is replaced by "3" on closing. "2x" shows that the whole text must be a number: it ends
// as 0 and "3", not as 5 and "2".
TEST(Reglages, LaVitesseLueEstUnNombreEntier) {
    struct Cas {
        const char* lu;
        std::uint8_t vitesse;
        // A pointer to member lets the table name a menu item before any window exists; each pass
        // applies it to its own window with f.jeu.*c.article.
        TMenuItem TFeuilleDamier::*article;
        const char* ecrit;
    } cas[] = {
        {"1", 7, &TFeuilleDamier::Lente1, "1"},
        {"2", 5, &TFeuilleDamier::Normale1, "2"},
        {"3", 0, &TFeuilleDamier::Rapide1, "3"},
        {"0", 0, &TFeuilleDamier::Rapide1, "3"},
        {"9", 0, &TFeuilleDamier::Rapide1, "3"},
        {"-1", 0, &TFeuilleDamier::Rapide1, "3"},
        {"abc", 0, &TFeuilleDamier::Rapide1, "3"},
        {"2x", 0, &TFeuilleDamier::Rapide1, "3"},
        {"", 0, &TFeuilleDamier::Rapide1, "3"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "Vitesse \"" << c.lu << "\"");
        // This is the only key in the store, so the other options take their starting values.
        Fenetre f(Valeurs{{"Vitesse", c.lu}});
        EXPECT_EQ(f.jeu.Vitesse, c.vitesse);
        EXPECT_TRUE((f.jeu.*c.article).Checked);
        EXPECT_EQ(Coches({&f.jeu.Lente1, &f.jeu.Normale1, &f.jeu.Rapide1}), 1);
        // If Close had not written the key, operator[] would add an empty text, which equals none
        // of the expected values, so the check fails as it should.
        EXPECT_EQ(f.Quitter()["Vitesse"], c.ecrit);
    }
}

// The level read only checks its item: the first game, when the window shows, is played at it.
TEST(Reglages, LeNiveauLuEstCeluiDeLaPremierePartie) {
    struct Cas {
        const char* lu;
        TMenuItem TFeuilleDamier::*article;
        int niveau;
    } cas[] = {
        {"1", &TFeuilleDamier::Menuniveau1, 1},
        {"2", &TFeuilleDamier::Menuniveau2, 2},
        {"3", &TFeuilleDamier::Menuniveau3, 3},
        {"4", &TFeuilleDamier::Menuniveau4, 4},
        {"5", &TFeuilleDamier::Menuniveau1, 1},
        {"0", &TFeuilleDamier::Menuniveau1, 1},
        {"trois", &TFeuilleDamier::Menuniveau1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "Niveau \"" << c.lu << "\"");
        Fenetre f(Valeurs{{"Niveau", c.lu}});
        EXPECT_TRUE((f.jeu.*c.article).Checked);
        EXPECT_EQ(
            Coches(
                {&f.jeu.Menuniveau1, &f.jeu.Menuniveau2, &f.jeu.Menuniveau3, &f.jeu.Menuniveau4}),
            1);
        // Only the check mark: choosing the item would have asked the colour question.
        EXPECT_TRUE(f.plateforme.boites.empty());
        // Niveau is compared only from here on, since FormShow is what begins the game at the
        // checked level.
        f.jeu.FormShow();
        EXPECT_EQ(f.jeu.Niveau, c.niveau);
        // The store holds no "Force", so the expert has its starting step of 11, the whole engine,
        // and that is what the panel names at level 4.
        EXPECT_EQ(f.jeu.PanelNiveau.Caption,
                  c.niveau == 4 ? "Expert : Moteur entier"
                                : "Difficulté = niveau " + std::to_string(c.niveau));
        // A level out of range is put right in the store as well: "5" is read as 1 and written
        // back as "1".
        EXPECT_EQ(f.Quitter()["Niveau"], std::to_string(c.niveau));
    }
}

// The expert's step read checks its item of the sub-menu; anything else is the whole engine.
TEST(Reglages, LaForceLueEstUnEchelonDeLExpert) {
    // Valid steps run from 1 to 11. Both sides of the range are tried with "0" and "12", and "+2"
    // shows that a sign is refused even where the number itself would fit.
    struct Cas {
        const char* lu;
        int force;
    } cas[] = {
        {"1", 1},
        {"4", 4},
        {"11", 11},
        {"0", 11},
        {"12", 11},
        {"-3", 11},
        {"+2", 11},
        {"2x", 11},
        {"", 11},
        {"quatre", 11},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "Force \"" << c.lu << "\"");
        Fenetre f(Valeurs{{"Force", c.lu}});
        EXPECT_EQ(f.jeu.Moteur.Force, c.force);
        int coches = 0;
        for (const TMenuItem& item : f.jeu.MenuForces) coches += item.Checked;
        EXPECT_EQ(coches, 1);
        // The items count from 0 and the steps from 1, so step 4 is item 3.
        EXPECT_TRUE(f.jeu.MenuForces[static_cast<std::size_t>(c.force - 1)].Checked);
        EXPECT_TRUE(f.plateforme.boites.empty());
        EXPECT_EQ(f.Quitter()["Force"], std::to_string(c.force));
    }
}

// The words compare exactly: one the game never writes leaves the plain face colour, which
// is then stored under the name of the item still checked.
TEST(Reglages, LeFondLuEstUnDesQuatreMots) {
    // The spelling must match to the letter: "Liège" with its accent is not the stored "Liege". It
    // gives tag 2 with no picture and is saved as "Bois foncé", so the next start on that store
    // does show the dark wood picture.
    struct Cas {
        const char* lu;
        int tag;
        const QImage TAffichage::*image; // none: no picture at all
        TMenuItem TFeuilleDamier::*article;
        const char* ecrit;
    } cas[] = {
        {"Bois clair",
         1,
         &TAffichage::ImageBoisclair,
         &TFeuilleDamier::MenuTextureBoisclair,
         "Bois clair"},
        {"Bois foncé",
         2,
         &TAffichage::ImageBoisFonce,
         &TFeuilleDamier::MenuTextureBoisFonce,
         "Bois foncé"},
        {"Liege", 3, &TAffichage::ImageLiege, &TFeuilleDamier::MenuTextureLiege, "Liege"},
        {"Parchemin",
         4,
         &TAffichage::ImageParchemin,
         &TFeuilleDamier::MenuTextureParchemin,
         "Parchemin"},
        {"Liège", 2, nullptr, &TFeuilleDamier::MenuTextureBoisFonce, "Bois foncé"},
        {"parchemin", 2, nullptr, &TFeuilleDamier::MenuTextureBoisFonce, "Bois foncé"},
        {"", 2, nullptr, &TFeuilleDamier::MenuTextureBoisFonce, "Bois foncé"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "Ecran \"" << c.lu << "\"");
        Fenetre f(Valeurs{{"Ecran", c.lu}});
        EXPECT_EQ(f.jeu.TagFond, c.tag);
        // A null pointer to member marks the rows where no picture is expected, and it must not be
        // applied to affichage.
        if (c.image) {
            EXPECT_FALSE(f.Fond().isNull());
            EXPECT_TRUE(f.Fond() == f.affichage.*c.image);
        } else {
            EXPECT_TRUE(f.Fond().isNull());
        }
        EXPECT_TRUE((f.jeu.*c.article).Checked);
        EXPECT_EQ(Coches({&f.jeu.MenuTextureBoisclair,
                          &f.jeu.MenuTextureBoisFonce,
                          &f.jeu.MenuTextureLiege,
                          &f.jeu.MenuTextureParchemin}),
                  1);
        EXPECT_EQ(f.Quitter()["Ecran"], c.ecrit);
    }
}

// The two options treat unknown words in opposite ways. Music is off only for "false" or a missing
// key, so even an empty text turns it on, while the plain board needs exactly "Uni" and everything
// else in the table gives marble. Rows about one option expect the other at its starting value,
// since its key is missing.
TEST(Reglages, LaMusiqueEtLeDamierLus) {
    struct Cas {
        const char* nom;
        const char* lu;
        bool musique, uni;
    } cas[] = {
        {"Musique", "false", false, false},
        {"Musique", "FALSE", true, false}, // only the exact word turns it off
        {"Musique", "true", true, false},
        {"Musique", "n'importe quoi", true, false},
        {"Musique", "", true, false},
        {"Damier", "Uni", false, true},
        {"Damier", "uni", false, false},
        {"Damier", "Marbre", false, false},
        {"Damier", "", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.nom << " \"" << c.lu << "\"");
        Fenetre f(Valeurs{{c.nom, c.lu}});
        EXPECT_EQ(f.jeu.MenuMusique.Checked, c.musique);
        EXPECT_EQ(f.jeu.MenuDamierUni.Checked, c.uni);
        EXPECT_NE(f.jeu.MenuDamierMarbre.Checked, c.uni);
        // The result is kept because Quitter can be called only once per window here, and at()
        // fails the test if either key was not written.
        const Valeurs ecrit = f.Quitter();
        EXPECT_EQ(ecrit.at("Musique"), c.musique ? "true" : "false");
        EXPECT_EQ(ecrit.at("Damier"), c.uni ? "Uni" : "Marbre");
    }
}

// A value that is there but is not a text falls back as if missing, and alone.
TEST(Reglages, UneValeurIllisibleNeDerangePasLesAutres) {
    // Each value differs from its counterpart in ReglagesDeDepart; an equal one would hide whether
    // it was read or replaced.
    const Valeurs choisis = {
        {"Niveau", "3"},
        {"Force", "4"},
        {"Ecran", "Liege"},
        {"Musique", "true"},
        {"Vitesse", "1"},
        {"Damier", "Uni"},
        {"Langue", "en"},
    };
    for (const auto& [nom, valeur] : choisis) {
        SCOPED_TRACE(nom);
        Fenetre f(choisis, {nom});
        f.jeu.FormShow();
        Valeurs attendu = choisis;
        // With "Vitesse" unreadable, for instance, "3" is expected in place of "1", and the six
        // others must come back as chosen.
        attendu[nom] = ReglagesDeDepart.at(nom);
        EXPECT_EQ(f.Quitter(), attendu);
    }
}

// The window is put together by hand because Fenetre calls FormCreate in its constructor, before a
// test could make the store impossible to open.
TEST(Reglages, UneCleInaccessibleNeLitNiNEcritRien) {
    AssurerApplicationGui();
    PlateformeSansEcran plateforme;
    plateforme.magasin.ouvrable = false;
    // These values all differ from the starting ones, so reading even one of them would show in
    // the checks below.
    plateforme.magasin.valeurs = {{"Niveau", "3"},
                                  {"Ecran", "Liege"},
                                  {"Musique", "true"},
                                  {"Vitesse", "1"},
                                  {"Damier", "Uni"}};
    TAffichage affichage;
    TFeuilleDamier jeu(plateforme, affichage);
    jeu.FormCreate();
    EXPECT_EQ(jeu.TagFond, 4);
    EXPECT_TRUE(affichage.ImageFond == affichage.ImageParchemin);
    EXPECT_TRUE(jeu.MenuDamierMarbre.Checked);
    EXPECT_FALSE(jeu.MenuMusique.Checked);
    EXPECT_EQ(jeu.Vitesse, 0);
    EXPECT_TRUE(jeu.Rapide1.Checked);
    jeu.FormShow();
    EXPECT_EQ(jeu.Niveau, 1);

    plateforme.reponses = {Reponse::Oui};
    jeu.Close();
    EXPECT_TRUE(plateforme.fenetreFermee);
    EXPECT_TRUE(plateforme.magasin.ecritures.empty());
    EXPECT_EQ(plateforme.magasin.fermetures, 0); // nothing opened, nothing to close
}

// Options that cannot be kept (a key that cannot be opened, a write refused by a read-only
// or full folder) are lost: the player is told so, and the game quits all the same.
TEST(Reglages, DesOptionsQuiNePeuventEtreGardeesSontSignalees) {
    // The first row lets the store open but refuses to keep what is written; the second refuses
    // the opening itself. Both must end in the same message.
    struct Cas {
        bool ouvrable;
        bool gardable;
    } cas[] = {{true, false}, {false, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message()
                     << "ouvrable " << c.ouvrable << ", gardable " << c.gardable);
        Fenetre f;
        f.jeu.FormShow();
        // The store fails only from here, after the options were read normally, so the closing
        // alone meets the failure.
        f.plateforme.magasin.ouvrable = c.ouvrable;
        f.plateforme.magasin.gardable = c.gardable;
        f.plateforme.reponses = {Reponse::Oui};
        f.jeu.Close();
        // An ASSERT is needed since the next lines read boites[1]; box 0 is the quit question and
        // box 1 the error.
        ASSERT_EQ(f.plateforme.boites.size(), 2u);
        EXPECT_EQ(f.plateforme.boites[1].type, TypeBoite::Erreur);
        EXPECT_EQ(f.plateforme.boites[1].texte,
                  "Impossible d'enregistrer les options du jeu : elles ne seront pas gardées "
                  "pour la prochaine fois.");
        EXPECT_TRUE(f.plateforme.fenetreFermee);
        EXPECT_TRUE(f.jeu.Fermee);
    }
    // The counterpart with a working store: without it, a message shown on every closing would go
    // unnoticed.
    Fenetre gardees;
    gardees.jeu.FormShow();
    gardees.Quitter();
    EXPECT_EQ(gardees.plateforme.boites.size(), 1u) << "only the quit question";
}

// Any refusal on closing keeps the window and stores nothing; only the quit question's
// "Non" starts a new game.
TEST(Reglages, RefuserDeQuitterNEnregistreRien) {
    struct Cas {
        bool partieModifiee;
        std::vector<std::string> questions;
        bool nouvellePartie;
    } cas[] = {
        {false, {TexteQuitter}, true},
        {true, {TexteNonSauvee}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "unsaved game: " << c.partieModifiee);
        Fenetre f(Valeurs{{"Niveau", "2"}});
        f.jeu.FormShow();
        f.jeu.PartieModifiee = c.partieModifiee;
        // Boxes from before the closing are dropped, so the list compared below holds only what
        // quitting asked.
        f.plateforme.boites.clear();
        const auto numero = f.jeu.NumeroPartie;
        f.plateforme.reponses = {Reponse::Non};
        f.jeu.MenuQuitterClick();

        std::vector<std::string> questions;
        for (const auto& boite : f.plateforme.boites) questions.push_back(boite.texte);
        EXPECT_EQ(questions, c.questions);
        // The list was not cleared in this test, so it also shows that creating and showing the
        // window wrote nothing.
        EXPECT_TRUE(f.plateforme.magasin.ecritures.empty());
        EXPECT_FALSE(f.plateforme.fenetreFermee);
        EXPECT_FALSE(f.jeu.Fermee);
        // The number changes when a new game begins: it must differ after "Non" to the quit
        // question and stay the same after "Non" to the unsaved game.
        EXPECT_EQ(f.jeu.NumeroPartie != numero, c.nouvellePartie);
        EXPECT_EQ(f.jeu.PartieModifiee, c.partieModifiee);
        EXPECT_TRUE(f.jeu.TourJoueur);
        EXPECT_EQ(f.jeu.Niveau, 2);
    }
}

// What the player chose during the run is what the next run starts with.
TEST(Reglages, LesChoixDuJoueurPassentDUnLancementAuSuivant) {
    Fenetre premier;
    premier.jeu.FormShow();
    premier.jeu.Cliquer(premier.jeu.Lente1);
    premier.jeu.Cliquer(premier.jeu.MenuTextureLiege);
    premier.jeu.Cliquer(premier.jeu.MenuDamierUni);
    premier.jeu.Cliquer(premier.jeu.MenuMusique);
    // The expert's step asks nothing and starts no game: it plays from the next move.
    const auto numero = premier.jeu.NumeroPartie;
    premier.jeu.Cliquer(premier.jeu.MenuForces[3]);
    // None of the choices made so far, background, board, music or speed included, may open a box.
    EXPECT_TRUE(premier.plateforme.boites.empty());
    EXPECT_EQ(premier.jeu.NumeroPartie, numero);
    premier.jeu.Cliquer(premier.jeu.MenuLangueAnglais);
    // Changing the level asks for the colour, so the answer has to be queued before the click.
    premier.plateforme.reponses = {Reponse::Oui}; // white
    premier.jeu.Cliquer(premier.jeu.Menuniveau2);
    ASSERT_EQ(premier.jeu.Niveau, 2);
    const Valeurs stockes = premier.Quitter();
    EXPECT_EQ(stockes,
              (Valeurs{{"Niveau", "2"},
                       {"Force", "4"},
                       {"Ecran", "Liege"},
                       {"Musique", "true"},
                       {"Vitesse", "1"},
                       {"Damier", "Uni"},
                       {"Langue", "en"}}));

    // The second window shares nothing with the first but the stored values, as two runs of the
    // program would.
    Fenetre second(stockes);
    second.jeu.FormShow();
    EXPECT_EQ(second.jeu.Niveau, 2);
    EXPECT_EQ(second.jeu.Vitesse, 7);
    EXPECT_EQ(second.jeu.TagFond, 3);
    EXPECT_TRUE(second.Fond() == second.affichage.ImageLiege);
    EXPECT_TRUE(second.jeu.MenuDamierUni.Checked);
    EXPECT_TRUE(second.jeu.MenuMusique.Checked);
    EXPECT_EQ(second.jeu.Moteur.Force, 4);
    EXPECT_TRUE(second.jeu.MenuForces[3].Checked);
    EXPECT_TRUE(second.jeu.MenuLangueAnglais.Checked);
    // Reading and writing back without a choice in between must leave the store as it was.
    EXPECT_EQ(second.Quitter(), stockes);
}

using FenetrePrincipale = JeuTest;

// The cursor goes back to the arrow only during the player's turn; the window goes back to
// the corner of the screen whenever it was moved.
TEST_F(FenetrePrincipale, LaSourisSurLeFondRemetCurseurEtFenetre) {
    // The rows keep the two rules apart: at 40,0 in the player's turn both apply, while at 0,25
    // with the hourglass the window moves back but the cursor stays. The offset -8,-8 covers a
    // window past the corner.
    struct Cas {
        bool tourJoueur;
        int curseur, curseurApres;
        int left, top;
    } cas[] = {
        {true, Curseur::MainPointee, Curseur::Defaut, 0, 0},
        {true, Curseur::Poing, Curseur::Defaut, 40, 0},
        {false, Curseur::Sablier, Curseur::Sablier, 0, 25},
        {false, Curseur::MainPointee, Curseur::MainPointee, -8, -8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "player's turn " << c.tourJoueur << ", window at "
                                        << c.left << "," << c.top);
        // One window serves all the rows, so each must set all four fields before the move.
        jeu.TourJoueur = c.tourJoueur;
        jeu.CurseurEcran = c.curseur;
        jeu.Left = c.left;
        jeu.Top = c.top;
        jeu.FormMouseMove(10, 10);
        EXPECT_EQ(jeu.CurseurEcran, c.curseurApres);
        EXPECT_EQ(jeu.Left, 0);
        EXPECT_EQ(jeu.Top, 0);
    }
}

// The text is cut at the first bar only: "a|b|c" shows "b|c". Without a bar the whole text is
// shown, and "court|" shows nothing.
TEST_F(FenetrePrincipale, LePanneauMontreLaPartieLongueDuHint) {
    const std::pair<const char*, const char*> cas[] = {
        {"court|long", "long"},
        {"texte", "texte"},
        {"|long", "long"},
        {"court|", ""},
        {"a|b|c", "b|c"},
        {"", ""},
    };
    for (auto [hint, montre] : cas) {
        // A known text is put in first, so the rows that expect an empty caption prove that it was
        // really replaced.
        jeu.PanelHint.Caption = "avant";
        jeu.AfficherHint(hint);
        EXPECT_EQ(jeu.PanelHint.Caption, montre) << "hint \"" << hint << "\"";
    }
}

} // namespace

// The options that came later are kept once chosen, and only then: a first run writes the
// five values of old.
TEST(Reglages, LesNouvellesOptionsSontGardeesUneFoisChoisies) {
    Fenetre f(Valeurs{{"Damier", "Contraste"},
                      {"CoupsPossibles", "true"},
                      {"Pendule", "180+2"},
                      {"NumeroCases", "true"}});
    EXPECT_TRUE(f.jeu.MenuDamierContraste.Checked);
    EXPECT_TRUE(f.affichage.Contraste);
    EXPECT_TRUE(f.jeu.MenuCoupsPossibles.Checked);
    EXPECT_TRUE(f.jeu.MenuPendule3Plus2.Checked);
    EXPECT_TRUE(f.jeu.MenuNumeroCases.Checked);
    const Valeurs ecrit = f.Quitter();
    EXPECT_EQ(ecrit.at("Damier"), "Contraste");
    EXPECT_EQ(ecrit.at("CoupsPossibles"), "true");
    EXPECT_EQ(ecrit.at("Pendule"), "180+2");
    EXPECT_EQ(ecrit.at("NumeroCases"), "true");

    // Once chosen, the numbers taken off again are kept off.
    Fenetre sansNumeros(ecrit);
    // The stored "true" has checked the item, so this click takes the numbers off.
    sansNumeros.jeu.Cliquer(sansNumeros.jeu.MenuNumeroCases);
    // Quitter would empty the store first. Here the former "true" is put back and Close must write
    // "false" over it; leaving the key out would let the numbers return at the next start.
    sansNumeros.plateforme.magasin.valeurs = ecrit;
    sansNumeros.plateforme.reponses = {Reponse::Oui};
    sansNumeros.jeu.Close();
    EXPECT_EQ(sansNumeros.plateforme.magasin.valeurs.at("NumeroCases"), "false");

    // Each text is close to a valid one but not equal to it: "oui" and "True" do not count as
    // "true".
    Fenetre illisible(
        Valeurs{{"Pendule", "trois minutes"}, {"CoupsPossibles", "oui"}, {"NumeroCases", "True"}});
    EXPECT_TRUE(illisible.jeu.MenuPenduleAucune.Checked);
    EXPECT_FALSE(illisible.jeu.MenuCoupsPossibles.Checked);
    EXPECT_FALSE(illisible.jeu.MenuNumeroCases.Checked);
    // Unreadable, they fall back to their defaults, which a store without them does not get.
    const Valeurs reecrit = illisible.Quitter();
    // The store was emptied before closing, so writing one of these three options back beside the
    // usual seven would raise the count.
    EXPECT_EQ(reecrit.size(), ReglagesDeDepart.size());
}
