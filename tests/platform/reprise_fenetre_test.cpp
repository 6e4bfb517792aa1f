#include "platform/fenetre_qt.h"

#include "support/coups_legaux.h"

#include <QTest>

namespace {

using RepriseFenetre = FenetreTest;

// Two moves played with the mouse, then Ctrl+Z and Ctrl+Y on the window: the board goes back
// to the turn before and forward again, and the items follow.
TEST_F(RepriseFenetre, CtrlZEtCtrlYSurLaVraieFenetre) {
    Glisser(61, 50);
    ASSERT_TRUE(jeu().TourJoueur);
    const TPlateau apresUnCoup = jeu().Plateau;
    const std::vector<Coup> coups = CoupsLegaux(jeu().Plateau);
    ASSERT_FALSE(coups.empty());
    Glisser(coups.front().first, coups.front().second);
    ASSERT_TRUE(QTest::qWaitFor([this] { return jeu().TourJoueur && jeu().RaflePion == 0; }));
    const TPlateau apresDeuxCoups = jeu().Plateau;
    ASSERT_NE(apresDeuxCoups, apresUnCoup);
    ASSERT_TRUE(fenetre->Action(jeu().MenuAnnuler)->isEnabled());
    EXPECT_FALSE(fenetre->Action(jeu().MenuRetablir)->isEnabled());

    QTest::keyClick(fenetre.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(jeu().Plateau, apresUnCoup);
    EXPECT_TRUE(fenetre->Action(jeu().MenuRetablir)->isEnabled());
    QTest::keyClick(fenetre.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(jeu().Plateau[61], PionJoueur);
    EXPECT_EQ(jeu().Plateau[50], Vide);
    EXPECT_FALSE(fenetre->Action(jeu().MenuAnnuler)->isEnabled()) << "the game's first turn";

    QTest::keyClick(fenetre.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(jeu().Plateau, apresUnCoup);
    QTest::keyClick(fenetre.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(jeu().Plateau, apresDeuxCoups);
    EXPECT_FALSE(fenetre->Action(jeu().MenuRetablir)->isEnabled());
    EXPECT_EQ(fenetre->PanneauMessage()->text(), QString("C'est à vous de jouer..."));
    EXPECT_FALSE(fenetre->Progression()->isVisible());
}

} // namespace
