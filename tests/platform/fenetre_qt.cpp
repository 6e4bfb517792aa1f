/*
 * Builds the real game window for each test with empty settings, waits until the player may move,
 * and turns square numbers into mouse actions on the board.
 */
#include "platform/fenetre_qt.h"

#include "support/application_gui.h"

#include <QSettings>
#include <QTest>

void EffacerReglages() {
    QSettings(QStringLiteral("Brenvik"), QStringLiteral("Quadrelle v.2")).clear();
}

void FenetreTest::SetUp() {
    AssurerApplicationGui();
    // In place before the window exists, so that it also covers boxes shown at the start.
    gardien.emplace();
    EffacerReglages();
    fenetre = std::make_unique<FenetreJeu>();
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    Activer();
    ASSERT_TRUE(QTest::qWaitFor([this] { return jeu().TourJoueur; }));
}

void FenetreTest::TearDown() {
    fenetre.reset();
    EffacerReglages();
}

// Square 61 with a TailleCase of 40 is column 1, row 6: its centre is (60, 260).
QPoint FenetreTest::Centre(int carre) {
    const int t = jeu().TailleCase;
    return {carre % 10 * t + t / 2, carre / 10 * t + t / 2};
}

void FenetreTest::Activer() {
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
}

void FenetreTest::Glisser(int origine, int arrivee) {
    // From elsewhere first: a move to where the mouse already is is no move.
    QTest::mouseMove(fenetre->Damier(), QPoint(1, 1));
    QTest::mouseMove(fenetre->Damier(), Centre(origine));
    ImagePiece* piece = nullptr;
    for (int i = 0; i < 4; ++i)
        if (fenetre->Piece(i)->isVisible()) piece = fenetre->Piece(i);
    ASSERT_NE(piece, nullptr) << "no piece picture over square " << origine;
    const QPoint prise(piece->width() / 2, piece->height() / 2);
    QTest::mousePress(piece, Qt::LeftButton, {}, prise);
    const QPoint pas = Centre(arrivee) - Centre(origine);
    QTest::mouseMove(piece, prise + pas);
    // The picture has followed the mouse, so in its own coordinates the pointer is back at prise.
    QTest::mouseRelease(piece, Qt::LeftButton, {}, prise);
}
