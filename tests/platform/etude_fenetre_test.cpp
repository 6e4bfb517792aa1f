#include "platform/fenetre_qt.h"
#include "platform/qt/analyse_qt.h"
#include "platform/qt/editeur_qt.h"
#include "platform/qt/feuille_match_qt.h"
#include "support/fichiers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// The window at a usual screen's size, the panel thinking three plies after each move.
class EtudeFenetre : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        fenetre->setFixedSize(1024, 768);
        jeu().Analyse.Limites = {.profondeur = 3};
        fenetre->Relayer([this] { jeu().DebutPartie(); });
        Activer();
    }
};

// Ctrl+A opens the panel beside the board, which shows the engine's figures as they come.
TEST_F(EtudeFenetre, LePanneauDAnalyseACoteDuDamier) {
    QTest::keyClick(fenetre.get(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(jeu().MenuAnalyse.Checked);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return jeu().Analyse.Panneau.Profondeur == "Profondeur 4"; }, 60000));
    FenetreAnalyse* panneau = fenetre->Analyse();
    ASSERT_NE(panneau, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return panneau->Score()->text() == QString::fromStdString(jeu().Analyse.Panneau.Score);
    }));
    EXPECT_TRUE(panneau->isVisible());
    EXPECT_FALSE(panneau->frameGeometry().intersects(fenetre->RectangleDamier()));
    EXPECT_EQ(panneau->Meilleurs()->text().count('\n'), 2);
    EXPECT_FALSE(panneau->Entete()->isVisible());
    QTest::keyClick(fenetre.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(panneau->isVisible());
}

// F6 and the panel's button are the same pause: the button says which it does, and its key.
TEST_F(EtudeFenetre, LaPauseAuClavierEtAuBouton) {
    QTest::keyClick(fenetre.get(), Qt::Key_A, Qt::ControlModifier);
    FenetreAnalyse* panneau = fenetre->Analyse();
    ASSERT_NE(panneau, nullptr);
    EXPECT_EQ(panneau->Pause()->text(), QString("Suspendre l'analyse  (F6)"));
    QTest::keyClick(fenetre.get(), Qt::Key_F6);
    EXPECT_TRUE(jeu().Analyse.Suspendue);
    EXPECT_EQ(panneau->Pause()->text(), QString("Reprendre l'analyse  (F6)"));
    EXPECT_EQ(panneau->Etat()->text(), QString("Analyse suspendue : F6 la reprend."));
    QTest::mouseClick(panneau->Pause(), Qt::LeftButton);
    EXPECT_FALSE(jeu().Analyse.Suspendue);
    EXPECT_NE(jeu().Analyse.Demande, 0u);
}

// An imported game's players, event and result head the panel.
TEST_F(EtudeFenetre, LesJoueursDeLaPartieImportee) {
    QGuiApplication::clipboard()->setText(
        "[Event \"Coupe\"]\n[White \"Dupont\"]\n[Black \"Durand\"]\n1. 32-28 19-23 1-1");
    fenetre->Relayer([this] { jeu().Cliquer(jeu().MenuColler); });
    QTest::keyClick(fenetre.get(), Qt::Key_A, Qt::ControlModifier);
    FenetreAnalyse* panneau = fenetre->Analyse();
    ASSERT_NE(panneau, nullptr);
    EXPECT_TRUE(panneau->Entete()->isVisible());
    EXPECT_EQ(panneau->Entete()->text(), QString("Dupont – Durand\nCoupe, 1-1"));
}

// A move of the Feuille de match clicked: its position on the board, the move in bold.
TEST_F(EtudeFenetre, UnCoupCliqueDansLaFeuille) {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(LireOctets(Fixture("pdn/gaffe.pdn"))));
    fenetre->Relayer([this] { jeu().Cliquer(jeu().MenuColler); });
    fenetre->Relayer([this] { jeu().Cliquer(jeu().MenuFeuilleMatch); });
    QTableWidget* tableau = fenetre->FeuilleMatch()->Tableau();
    ASSERT_EQ(tableau->rowCount(), 3);
    const QRect cellule = tableau->visualItemRect(tableau->item(1, 0));
    QTest::mouseClick(tableau->viewport(), Qt::LeftButton, {}, cellule.center());
    EXPECT_EQ(jeu().Navigation.CoupMontre, 3u);
    EXPECT_TRUE(tableau->item(1, 0)->font().bold());
    EXPECT_FALSE(tableau->item(1, 1)->font().bold());
    EXPECT_FALSE(jeu().ImageDessin.Enabled);
}

// The editor opens on the game's position; emptied, a White man put on row 1 is refused with
// the reason, and the position can then be neither played nor analysed.
TEST_F(EtudeFenetre, LEditeurRefuseUnPionSurSaRangeeDeDames) {
    fenetre->Relayer([this] { jeu().Cliquer(jeu().MenuEditer); });
    FenetreEditeur* editeur = fenetre->Editeur();
    ASSERT_NE(editeur, nullptr);
    ASSERT_TRUE(editeur->isVisible());
    EXPECT_EQ(editeur->Fen()->text(), QString::fromStdString(jeu().Editeur.Fen));
    EXPECT_TRUE(editeur->Jouer()->isEnabled());
    // On the opening position the man would be White's twenty-first piece.
    fenetre->Relayer([this] { jeu().ViderEditeur(false); });
    QTest::mouseClick(editeur->Damier(), Qt::LeftButton, {}, editeur->Damier()->Centre(3));
    EXPECT_EQ(editeur->Raison()->text(),
              QString("Le pion de la case 3 est déjà sur la rangée où il devient dame."));
    EXPECT_FALSE(editeur->Jouer()->isEnabled());
    editeur->close();
    EXPECT_FALSE(jeu().Editeur.Visible);
    EXPECT_FALSE(editeur->isVisible());
}

// A FEN typed and Enter: its position is set and written back plainly; one the reader refuses
// leaves the position, the text typed, and the reason beside it.
TEST_F(EtudeFenetre, UneFenTapeeDansLEditeur) {
    fenetre->Relayer([this] { jeu().Cliquer(jeu().MenuEditer); });
    FenetreEditeur* editeur = fenetre->Editeur();
    ASSERT_NE(editeur, nullptr);
    EXPECT_FALSE(editeur->Fen()->isReadOnly());
    const auto taper = [&](const QString& texte) {
        editeur->Fen()->selectAll();
        QTest::keyClicks(editeur->Fen(), texte);
        QTest::keyClick(editeur->Fen(), Qt::Key_Return);
    };
    taper("B:W31-33:BK1");
    EXPECT_EQ(jeu().Editeur.Fen, "B:W31,32,33:BK1");
    EXPECT_EQ(editeur->Fen()->text(), QString("B:W31,32,33:BK1"));
    EXPECT_TRUE(editeur->RefusFen()->isHidden());
    EXPECT_EQ(jeu().Editeur.Trait, Dames::Camp::Noir);

    taper("W:W31,60:B1");
    EXPECT_EQ(jeu().Editeur.Fen, "B:W31,32,33:BK1");
    EXPECT_EQ(editeur->Fen()->text(), QString("W:W31,60:B1"));
    EXPECT_FALSE(editeur->RefusFen()->isHidden());
    EXPECT_EQ(editeur->RefusFen()->text(), QString::fromStdString(jeu().Editeur.RefusFen));
    EXPECT_FALSE(jeu().Editeur.RefusFen.empty());

    QTest::mouseClick(editeur->Damier(), Qt::LeftButton, {}, editeur->Damier()->Centre(45));
    EXPECT_TRUE(editeur->RefusFen()->isHidden());
    EXPECT_EQ(editeur->Fen()->text(), QString::fromStdString(jeu().Editeur.Fen));
}

} // namespace
