#include "platform/fenetre_qt.h"
#include "platform/qt/analyse_qt.h"
#include "platform/qt/feuille_match_qt.h"
#include "support/application_gui.h"

#include <QStyle>
#include <QTableWidget>
#include <QTest>

namespace {

using FeuilleFenetre = FenetreTest;

// Ctrl+F opens the record beside the board, never over it; it shows the moves as they are
// played, and closing it by its frame clears the item. The test's screen is square, where the
// board leaves no room at its sides: the window is made a usual screen's size, and a new game
// lays the board out in it.
TEST_F(FeuilleFenetre, LaFeuilleDeMatchSOuvreACoteDuDamier) {
    fenetre->setFixedSize(1024, 768);
    fenetre->Relayer([this] { jeu().DebutPartie(); });
    Activer();
    QTest::keyClick(fenetre.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(jeu().MenuFeuilleMatch.Checked);
    FenetreFeuilleMatch* feuille = fenetre->FeuilleMatch();
    ASSERT_NE(feuille, nullptr);
    ASSERT_TRUE(feuille->isVisible());
    EXPECT_EQ(feuille->windowTitle(), QString("Feuille de match"));
    EXPECT_FALSE(feuille->frameGeometry().intersects(fenetre->RectangleDamier()))
        << "the record over the board";
    EXPECT_GE(feuille->width(), 100);

    Glisser(61, 50);
    ASSERT_TRUE(QTest::qWaitFor([this] { return jeu().TourJoueur; }));
    const QTableWidget* tableau = feuille->Tableau();
    ASSERT_EQ(tableau->rowCount(), 1);
    EXPECT_EQ(tableau->item(0, 0)->text(), QString("31-26"));
    EXPECT_FALSE(tableau->item(0, 1)->text().isEmpty()) << "the computer's answer";
    EXPECT_EQ(tableau->verticalHeaderItem(0)->text(), QString("1."));

    feuille->close();
    EXPECT_FALSE(jeu().MenuFeuilleMatch.Checked);
    EXPECT_FALSE(feuille->isVisible());
    EXPECT_FALSE(fenetre->Action(jeu().MenuFeuilleMatch)->isChecked());
}

// On screens of several sizes, the board centred with its piles and its clock as the game lays
// them: the record, and the study's column on the side the record leaves, lie in the free area,
// off the board, both piles and the clock.
TEST(PlaceFeuille, NiSurLeDamierNiSurLesTasNiSurLaPendule) {
    struct Cas {
        QRect libre;
        int taille; // a square's side
    } cas[] = {{{0, 0, 1024, 768}, 66},
               {{0, 0, 800, 600}, 49},
               {{0, 0, 1920, 1080}, 80},
               {{0, 30, 1280, 994}, 80}};
    for (const Cas& c : cas) {
        const int cote = 10 * c.taille + 11;
        const QRect damier(
            (c.libre.width() - cote) / 2, (c.libre.height() - cote - 24) / 2, cote, cote);
        const QRect tasJoueur(5, 0, 95, 200);
        const QRect tasOrdi(damier.right() + 1, c.libre.bottom() - 260, 100, 210);
        const int largeurPendule = std::min(140, damier.left() - 16);
        const QRect pendule(
            damier.left() - 8 - largeurPendule, damier.center().y() - 28, largeurPendule, 56);
        const TAbords abords = {tasJoueur, tasOrdi, pendule};
        const QRect place = PlaceFeuille(c.libre, damier, abords);
        const QRect colonne = ColonneEtude(c.libre, damier, place, abords);
        for (const QRect& r : {place, colonne}) {
            EXPECT_TRUE(c.libre.contains(r)) << c.libre.width();
            EXPECT_FALSE(r.intersects(damier)) << c.libre.width();
            for (const QRect& abord : abords) EXPECT_FALSE(r.intersects(abord)) << c.libre.width();
            EXPECT_GE(r.width(), 100) << c.libre.width();
            EXPECT_GE(r.height(), 200) << c.libre.width();
        }
    }
}

// A move marked in review, its better move after it, is wider than a column of a record
// beside the board of a small screen: its row grows to show it whole.
TEST(FeuilleEtroite, UnCoupMarqueSeLitEnEntier) {
    AssurerApplicationGui();
    FenetreFeuilleMatch feuille(
        nullptr, [] {}, [](int, int) {});
    const std::vector<TLigneFeuille> lignes = {
        {1, "32-28", "19-23", -1}, {2, "27-22?! (42-37)", "17-21?? (18-22)", 0}, {3, "28x19", {}}};
    feuille.Montrer(lignes, QRect(0, 0, 150, 400));
    const QTableWidget* tableau = feuille.Tableau();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feuille));
    const QFontMetrics mesure(tableau->font());
    ASSERT_GT(mesure.horizontalAdvance(tableau->item(1, 0)->text()), tableau->columnWidth(0))
        << "the case shows nothing on this screen";
    // The style's margin at each side of an item's text.
    const int marge = tableau->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    for (int rang = 0; rang < tableau->rowCount(); ++rang)
        for (int colonne = 0; colonne < 2; ++colonne) {
            const QTableWidgetItem* item = tableau->item(rang, colonne);
            const QRect cellule = tableau->visualItemRect(item).adjusted(marge, 0, -marge, 0);
            const QRect texte =
                mesure.boundingRect(cellule, Qt::AlignCenter | Qt::TextWordWrap, item->text());
            EXPECT_TRUE(cellule.contains(texte)) << item->text().toStdString();
        }
    EXPECT_GT(tableau->rowHeight(1), tableau->rowHeight(0));
}

} // namespace
