#include "platform/fenetre_qt.h"

#include "platform/qt/acces_qt.h"

#include <QAccessible>
#include <QTest>

namespace {

using AccesFenetreTest = FenetreTest;

// A press and a release where it was pressed, over the piece picture the hover shows there.
void Cliquer(FenetreJeu& fenetre, QPoint centre) {
    QTest::mouseMove(fenetre.Damier(), QPoint(1, 1));
    QTest::mouseMove(fenetre.Damier(), centre);
    for (int i = 0; i < 4; ++i)
        if (fenetre.Piece(i)->isVisible()) {
            const QPoint milieu(fenetre.Piece(i)->width() / 2, fenetre.Piece(i)->height() / 2);
            QTest::mouseClick(fenetre.Piece(i), Qt::LeftButton, {}, milieu);
            return;
        }
    QTest::mouseClick(fenetre.Damier(), Qt::LeftButton, {}, centre);
}

TEST_F(AccesFenetreTest, DeuxClicsJouentUnCoup) {
    Cliquer(*fenetre, Centre(63));
    EXPECT_TRUE(jeu().PieceLevee);
    EXPECT_EQ(jeu().Plateau[63], CaseQuittee);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(fenetre->Piece(i)->isVisible());
    Cliquer(*fenetre, Centre(54));
    EXPECT_EQ(jeu().Plateau[54], PionJoueur);
    EXPECT_EQ(jeu().Feuille.Coups.front().Texte, "32-28");
    EXPECT_TRUE(jeu().TourJoueur) << "the computer has answered";
    EXPECT_FALSE(jeu().PieceLevee);
}

TEST_F(AccesFenetreTest, LeClavierMeneLeCadreEtJoueUnCoupTape) {
    QWidget* damier = fenetre->Damier();
    EXPECT_TRUE(damier->hasFocus());
    QTest::keyClick(damier, Qt::Key_Right);
    EXPECT_TRUE(fenetre->CadreFocus()->isVisible());
    const int t = jeu().TailleCase;
    EXPECT_EQ(fenetre->CadreFocus()->geometry(), QRect(3 * t + 6, 6 * t + 6, t, t));
    QTest::keyClicks(damier, "32-28");
    EXPECT_EQ(fenetre->PanneauHint()->text(), QString("Votre coup : 32-28"));
    QTest::keyClick(damier, Qt::Key_Return);
    EXPECT_EQ(jeu().Plateau[54], PionJoueur);
    EXPECT_EQ(fenetre->PanneauHint()->text(), QString());
}

// What assistive technology reads: the board a table of ten rows of five named squares, the
// frame its focus; the announcements a notification.
TEST_F(AccesFenetreTest, LeDamierEstUnTableauDeCasesNommees) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(fenetre->Damier());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QString("Damier"));
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 10);
    EXPECT_EQ(table->tableInterface()->columnCount(), 5);
    ASSERT_EQ(table->childCount(), 50);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), QString("1, pion noir"));
    EXPECT_EQ(table->tableInterface()->cellAt(6, 1)->text(QAccessible::Name),
              QString("32, pion blanc"));
    EXPECT_EQ(table->tableInterface()->cellAt(5, 2)->text(QAccessible::Name), QString("28, vide"));
    QAccessibleTableCellInterface* cellule = table->child(31)->tableCellInterface();
    ASSERT_NE(cellule, nullptr);
    EXPECT_EQ(cellule->rowIndex(), 6);
    EXPECT_EQ(cellule->columnIndex(), 1);
    QTest::keyClick(fenetre->Damier(), Qt::Key_Up);
    ASSERT_NE(table->focusChild(), nullptr);
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), QString("32, pion blanc"));
    EXPECT_TRUE(table->focusChild()->state().focused);

    QAccessibleInterface* annonces =
        QAccessible::queryAccessibleInterface(fenetre->Acces()->Annonceur());
    ASSERT_NE(annonces, nullptr);
    EXPECT_EQ(annonces->role(), QAccessible::Notification);
    Glisser(63, 54);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return annonces->text(QAccessible::Name).contains("L'ordinateur joue"); }));
    EXPECT_TRUE(annonces->text(QAccessible::Name).startsWith("Vous jouez 32-28.") ||
                annonces->text(QAccessible::Name).startsWith("L'ordinateur joue"));
}

// The bar's titles keep the spaces that lay them out; the screen reader says their names alone,
// each title still the parent of its menu and the child of the bar.
TEST_F(AccesFenetreTest, LesTitresDesMenusSeLisentSansLeursEspaces) {
    const QStringList noms = {"Fichier", "Jeu", "Options", "?"};
    QAccessibleInterface* barre = QAccessible::queryAccessibleInterface(fenetre->BarreMenus());
    ASSERT_NE(barre, nullptr);
    ASSERT_EQ(barre->childCount(), noms.size());
    for (int i = 0; i < barre->childCount(); ++i) {
        QAccessibleInterface* titre = barre->child(i);
        QAction* action = fenetre->BarreMenus()->actions()[i];
        EXPECT_EQ(titre->text(QAccessible::Name), noms[i]) << action->text().toStdString();
        EXPECT_NE(action->text(), noms[i]) << "the caption keeps its padding";
        EXPECT_EQ(titre->role(), QAccessible::MenuItem);
        EXPECT_EQ(barre->indexOfChild(titre), i);
        ASSERT_EQ(titre->childCount(), 1);
        EXPECT_EQ(titre->child(0)->object(), action->menu());
        EXPECT_EQ(titre->parent()->object(), fenetre->BarreMenus());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(action->menu())->parent(), titre);
    }
    EXPECT_EQ(barre->child(0)->text(QAccessible::Accelerator), QString("Alt+F"));
}

TEST_F(AccesFenetreTest, LaPenduleSAfficheAGaucheDuDamier) {
    EXPECT_FALSE(fenetre->Pendule()->isVisible());
    jeu().ChoisirCadence({std::chrono::minutes(5), {}});
    Repondeur repondeur({"&Oui"});
    fenetre->Action(jeu().MenuNouveau)->trigger();
    fenetre->Synchroniser();
    ASSERT_TRUE(fenetre->Pendule()->isVisible());
    EXPECT_TRUE(fenetre->Pendule()->text().startsWith("Ordinateur  5:00\nVous  "));
    EXPECT_LT(fenetre->Pendule()->geometry().right(),
              fenetre->RectangleDamier().left() - fenetre->mapToGlobal(QPoint()).x());
}

} // namespace
