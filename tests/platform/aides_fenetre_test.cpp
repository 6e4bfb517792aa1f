#include "platform/fenetre_qt.h"

#include "platform/qt/ressources.h"
#include "support/application_gui.h"

#include <QTest>

namespace {

using AidesFenetre = FenetreTest;

bool MemeImage(const QLabel* lampe, TLampe attendue) {
    return lampe->pixmap().toImage() == Lampe(attendue).toImage();
}

Qt::CursorShape CurseurPose() {
    const QCursor* curseur = QGuiApplication::overrideCursor();
    return curseur == nullptr ? Qt::ArrowCursor : curseur->shape();
}

// Each lamp picture is 32 x 16 with the lamp in its left half on transparent olive; the
// lamp shown is that half, see-through where olive, and lit differs from unlit.
TEST(Lampes, LesImagesDesLampes) {
    const struct Cas {
        const char* fichier;
        TLampe lampe, autre;
    } cas[] = {{"lampe_verte", TLampe::Vert, TLampe::VertBrille},
               {"lampe_verte_allumee", TLampe::VertBrille, TLampe::Vert},
               {"lampe_rouge", TLampe::Rouge, TLampe::RougeBrille},
               {"lampe_rouge_allumee", TLampe::RougeBrille, TLampe::Rouge}};
    AssurerApplicationGui();
    const QColor olive(128, 128, 0);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        const QImage image = Lampe(c.lampe).toImage(); // loads the program's resources
        const QImage brute(QStringLiteral(":/icones/%1.png").arg(c.fichier));
        ASSERT_EQ(brute.size(), QSize(32, 16));
        for (QPoint coin : {QPoint(0, 0), QPoint(15, 15), QPoint(20, 8), QPoint(31, 0)})
            EXPECT_EQ(brute.pixelColor(coin), olive);
        ASSERT_EQ(image.size(), QSize(16, 16));
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(8, 8).alpha(), 255);
        EXPECT_NE(image, Lampe(c.autre).toImage());
    }
}

// The man on 63 can take the computer's man on 54: both lamps have something to show.
TEST_F(AidesFenetre, LesLampesSAllumentEtEncadrentSousLaSouris) {
    jeu().ViderPlateaux();
    jeu().Plateau[63] = PionJoueur;
    jeu().Plateau[54] = PionOrdi;
    jeu().Plateau[5] = PionOrdi;
    jeu().DessinerDamier(ToutLeDamier);
    jeu().DebutTourJoueur();
    fenetre->Synchroniser();
    ASSERT_EQ(jeu().NbPrises, 1);

    QLabel* verte = fenetre->LampeAttaque();
    QLabel* rouge = fenetre->LampeDanger();
    EXPECT_TRUE(MemeImage(verte, TLampe::Vert));
    EXPECT_TRUE(MemeImage(rouge, TLampe::Rouge));
    QTest::mouseMove(verte, QPoint(8, 8));
    EXPECT_TRUE(MemeImage(verte, TLampe::VertBrille));
    EXPECT_EQ(CurseurPose(), Qt::PointingHandCursor);
    EXPECT_EQ(fenetre->PanneauHint()->text(), QString("Voir les attaques possibles"));
    QTest::mouseMove(verte, QPoint(2, 8)); // the ring
    EXPECT_TRUE(MemeImage(verte, TLampe::Vert));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Off the status bar in one jump, without crossing the ring: the lamp goes out all the same.
    QTest::mouseMove(verte, QPoint(8, 8));
    ASSERT_TRUE(MemeImage(verte, TLampe::VertBrille));
    QTest::mouseMove(fenetre->Damier(), QPoint(jeu().TailleCase / 2, jeu().TailleCase / 2));
    EXPECT_TRUE(MemeImage(verte, TLampe::Vert));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Each click puts the lamp's frame over a square, the colour of the lamp.
    const int t = jeu().TailleCase;
    struct Cas {
        QLabel* lampe;
        int carre;
        QColor couleur;
    } cas[] = {{verte, 63, QColor(0, 255, 0)}, {rouge, 54, QColor(255, 0, 0)}};
    for (const Cas& c : cas) {
        QTest::mouseMove(c.lampe, QPoint(8, 8));
        QTest::mouseClick(c.lampe, Qt::LeftButton, {}, QPoint(8, 8));
        QWidget* cadre = fenetre->Cadre();
        ASSERT_TRUE(cadre->isVisible()) << c.carre;
        EXPECT_EQ(cadre->geometry(), QRect(c.carre % 10 * t + 6, c.carre / 10 * t + 6, t, t));
        EXPECT_EQ(cadre->grab().toImage().pixelColor(1, t / 2), c.couleur) << c.carre;
    }
    EXPECT_TRUE(MemeImage(rouge, TLampe::RougeBrille));
}

// The review through the real items: the pop-up menu, opened by a right click on a piece
// picture (which takes the piece in hand as well), to look back; the "Jeu" menu to return.
TEST_F(AidesFenetre, LaRevueParLesMenus) {
    Glisser(61, 50);
    ASSERT_TRUE(jeu().TourJoueur);
    const TPlateau enCours = jeu().Plateau;
    // Where the computer's man landed: empty again in the review.
    int arrivee = 0;
    while (arrivee < NbCases &&
           !(enCours[arrivee] == PionOrdi && jeu().PlateauAvant[arrivee] == Vide))
        ++arrivee;
    ASSERT_LT(arrivee, NbCases);
    QWidget* damier = fenetre->Damier();
    const QPoint centre = Centre(arrivee);
    const QColor pionOrdi = damier->grab().toImage().pixelColor(centre);
    QAction* revoir = fenetre->Action(jeu().MenuRevoir);

    QTest::mouseMove(damier, Centre(50));
    ImagePiece* piece = nullptr;
    for (int i = 0; i < 4; ++i)
        if (fenetre->Piece(i)->isVisible()) piece = fenetre->Piece(i);
    ASSERT_NE(piece, nullptr);
    // Through the window, as the system sends it: only then does the press bring the menu.
    QTest::mouseClick(
        fenetre->windowHandle(), Qt::RightButton, {}, piece->mapTo(fenetre.get(), QPoint(10, 10)));
    QMenu* surgissant = fenetre->MenuSurgissant();
    ASSERT_TRUE(QTest::qWaitFor([&] { return surgissant->isVisible(); }));
    // The right button only opens the menu: no piece is taken in hand.
    ASSERT_FALSE(jeu().EnGlissement);
    QTest::mouseClick(surgissant, Qt::LeftButton, {}, surgissant->actionGeometry(revoir).center());
    ASSERT_EQ(revoir->text(), QString("&Retour au jeu"));
    EXPECT_EQ(jeu().Plateau, jeu().PlateauAvant);
    EXPECT_EQ(jeu().Plateau[arrivee], Vide);
    EXPECT_FALSE(fenetre->Action(jeu().MenuOuvrir)->isEnabled());
    EXPECT_FALSE(fenetre->Action(jeu().MenuSauvegarder)->isEnabled());
    EXPECT_TRUE(fenetre->Action(jeu().MenuSauvegardersous)->isEnabled());
    EXPECT_FALSE(fenetre->MinuterieActive());
    EXPECT_NE(damier->grab().toImage().pixelColor(centre), pionOrdi);
    // The board takes no piece: no picture stays, and the mouse over a man shows none.
    QTest::mouseMove(damier, Centre(50));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(fenetre->Piece(i)->isVisible());

    QMenuBar* barre = fenetre->BarreMenus();
    QAction* menuJeu = barre->actions()[1];
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(menuJeu).center());
    QMenu* menu = menuJeu->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(revoir).center());
    EXPECT_EQ(revoir->text(), QString("&Revoir position des pions avant jeu de l'adversaire"));
    // The position in play is back, the marks of the computer's move included.
    EXPECT_EQ(jeu().Plateau, enCours);
    EXPECT_TRUE(fenetre->Action(jeu().MenuOuvrir)->isEnabled());
    EXPECT_TRUE(fenetre->MinuterieActive());
    EXPECT_EQ(damier->grab().toImage().pixelColor(centre), pionOrdi);
    EXPECT_EQ(fenetre->PanneauMessage()->text(), QString("C'est à vous de jouer..."));
}

} // namespace
