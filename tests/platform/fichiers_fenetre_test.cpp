#include "game/savegame/lecture_dam.h"
#include "platform/fenetre_qt.h"
#include "platform/qt/traduction.h"
#include "support/application_gui.h"
#include "support/fichiers.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>

namespace {

// The real window with Qt's French texts, as the program starts it, and a folder for its
// saved games. The dialogs are Qt's own, answered by the test as a player would.
class FenetreFichiers : public FenetreTest {
protected:
    QTranslator traducteur;
    DossierTemporaire dossier;

    void SetUp() override {
        AssurerApplicationGui();
        ASSERT_TRUE(TraduireQt(traducteur));
        FenetreTest::SetUp();
    }
    void TearDown() override {
        FenetreTest::TearDown();
        QCoreApplication::removeTranslator(&traducteur);
    }
    QString Chemin(const std::string& nom) { return QString::fromStdString(dossier / nom); }
    static TPlateau Plateau(const std::string& chemin) {
        const ResultatLecture lue = LireFichierPartie(chemin);
        EXPECT_TRUE(std::holds_alternative<PartieSauvegardee>(lue)) << chemin;
        return std::holds_alternative<PartieSauvegardee>(lue)
                   ? std::get<PartieSauvegardee>(lue).Plateau
                   : TPlateau{};
    }
};

TEST_F(FenetreFichiers, EnregistrerSousRemplacerPuisOuvrir) {
    {
        // A name typed without its extension gets ".dam".
        Repondeur repondeur({Chemin("Partie1")});
        fenetre->Action(jeu().MenuSauvegardersous)->trigger();
        ASSERT_EQ(repondeur.dialogues.size(), 1u);
        const DialogueVu& vu = repondeur.dialogues[0];
        EXPECT_EQ(vu.titre, QString("Enregistrer sous"));
        EXPECT_TRUE(vu.sauvegarde);
        EXPECT_EQ(vu.filtres, QStringList{"Parties de dames (*.dam)"});
        EXPECT_EQ(vu.suffixe, QString("dam"));
        EXPECT_EQ(vu.nom, QString("Partie1"));
        EXPECT_EQ(vu.accepter, QString("&Enregistrer"));
        EXPECT_TRUE(repondeur.vues.empty());
    }
    const std::string partie = dossier / "Partie1.dam";
    ASSERT_TRUE(std::filesystem::exists(partie));
    EXPECT_EQ(Plateau(partie), jeu().Plateau);
    EXPECT_EQ(fenetre->windowTitle(), QString("Quadrelle [Partie1.dam]"));
    EXPECT_FALSE(fenetre->Action(jeu().MenuSauvegarder)->isEnabled());

    // The game moves on; saved again under the same name, the dialog asks first.
    Glisser(61, 50);
    ASSERT_TRUE(jeu().TourJoueur);
    EXPECT_TRUE(fenetre->Action(jeu().MenuSauvegarder)->isEnabled());
    {
        Repondeur repondeur({QString::fromStdString(partie), "&Oui"});
        fenetre->Action(jeu().MenuSauvegardersous)->trigger();
        ASSERT_EQ(repondeur.vues.size(), 1u);
        EXPECT_TRUE(repondeur.vues[0].texte.contains("existe déjà"))
            << repondeur.vues[0].texte.toStdString();
    }
    EXPECT_EQ(Plateau(partie), jeu().Plateau);

    std::filesystem::copy_file(Fixture("milieu.dam"), dossier / "milieu.dam");
    {
        Repondeur repondeur({Chemin("milieu.dam")});
        fenetre->Action(jeu().MenuOuvrir)->trigger();
        ASSERT_EQ(repondeur.dialogues.size(), 1u);
        const DialogueVu& vu = repondeur.dialogues[0];
        EXPECT_EQ(vu.titre, QString("Ouvrir"));
        EXPECT_FALSE(vu.sauvegarde);
        EXPECT_EQ(vu.filtres, QStringList{"Parties de dames (*.dam)"});
        EXPECT_EQ(vu.nom, QString());
        EXPECT_EQ(vu.accepter, QString("&Ouvrir"));
    }
    EXPECT_EQ(jeu().Plateau, Plateau(Fixture("milieu.dam")));
    EXPECT_EQ(fenetre->windowTitle(), QString("Quadrelle [milieu.dam]"));
    EXPECT_EQ(fenetre->PanneauNiveau()->text(), QString("Difficulté = niveau 3"));
    EXPECT_EQ(fenetre->PanneauMessage()->text(), QString("C'est à vous de jouer..."));
    EXPECT_FALSE(fenetre->Action(jeu().MenuSauvegarder)->isEnabled());
    EXPECT_TRUE(fenetre->Action(jeu().Menuniveau3)->isChecked());
}

// A file the game cannot play is named in the error box, never read as markup, and the
// game in progress goes on; so it does when the dialog is cancelled.
TEST_F(FenetreFichiers, UnFichierRefuseLaisseLaPartieEnCours) {
    const std::string abimee = dossier / "<b>abîmée<b>.dam";
    std::filesystem::copy_file(Fixture("endommagee.dam"), abimee);
    const TPlateau avant = jeu().Plateau;
    {
        Repondeur repondeur({QString::fromStdString(abimee), "OK"});
        fenetre->Action(jeu().MenuOuvrir)->trigger();
        ASSERT_EQ(repondeur.vues.size(), 1u);
        const BoiteVue& vue = repondeur.vues[0];
        EXPECT_EQ(vue.titre, QString("Erreur"));
        EXPECT_EQ(vue.icone, QMessageBox::Critical);
        EXPECT_EQ(vue.format, Qt::PlainText);
        EXPECT_EQ(vue.texte,
                  QString::fromStdString("Impossible d'ouvrir « " + abimee +
                                         " » :\nLigne 4 : 'abc' n'est pas une "
                                         "valeur entière correcte"));
    }
    {
        Repondeur repondeur({"Annuler"});
        fenetre->Action(jeu().MenuOuvrir)->trigger();
        EXPECT_EQ(repondeur.dialogues.size(), 1u);
        EXPECT_TRUE(repondeur.vues.empty());
    }
    EXPECT_EQ(jeu().Plateau, avant);
    EXPECT_TRUE(jeu().TourJoueur);
    EXPECT_EQ(fenetre->windowTitle(), QString("Quadrelle"));
    EXPECT_EQ(fenetre->PanneauMessage()->textFormat(), Qt::PlainText);
}

// The window started on a saved game, as the file manager starts it: that game, its name in
// the caption; on a file it cannot play, the error box first, then a new game.
TEST_F(FenetreFichiers, DemarreeSurUnePartieSauvegardee) {
    const std::string milieu = dossier / "milieu.dam";
    const std::string abimee = dossier / "abîmée.dam";
    std::filesystem::copy_file(Fixture("milieu.dam"), milieu);
    std::filesystem::copy_file(Fixture("endommagee.dam"), abimee);
    const TPlateau depart = jeu().Plateau;
    for (const std::string& chemin : {milieu, abimee}) {
        SCOPED_TRACE(chemin);
        const bool lisible = chemin == milieu;
        Repondeur repondeur({"OK"});
        fenetre = std::make_unique<FenetreJeu>(chemin);
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return jeu().TourJoueur; }));
        EXPECT_EQ(repondeur.vues.size(), lisible ? 0u : 1u);
        EXPECT_EQ(jeu().Plateau, lisible ? Plateau(milieu) : depart);
        EXPECT_EQ(fenetre->windowTitle(),
                  QString(lisible ? "Quadrelle [milieu.dam]" : "Quadrelle"));
    }
}

} // namespace
