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
        jeu().Analyse.Profondeur = 3;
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
    QTest::keyClick(fenetre.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(panneau->isVisible());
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

} // namespace
