#include "game/board/passerelle.h"
#include "platform/fenetre_qt.h"
#include "rules/outils.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using ImportFenetre = FenetreTest;

// What the list of games showed, and the answer given to it.
struct ListeVue {
    QString question;
    QStringList lignes;
};

// Answers the next list of games as soon as it opens: the line of that index, or "Annuler".
void RepondreALaListe(std::optional<int> ligne, ListeVue& vue) {
    auto* attente = new QTimer(qApp);
    QObject::connect(attente, &QTimer::timeout, [attente, ligne, &vue] {
        auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* liste = boite != nullptr ? boite->findChild<QListWidget*>() : nullptr;
        if (liste == nullptr) return;
        attente->deleteLater();
        attente->stop();
        vue.question = boite->findChild<QLabel*>()->text();
        for (int k = 0; k < liste->count(); ++k) vue.lignes << liste->item(k)->text();
        const QString bouton = ligne ? QStringLiteral("OK") : QStringLiteral("Annuler");
        if (ligne) liste->setCurrentRow(*ligne);
        for (QAbstractButton* b : boite->findChild<QDialogButtonBox*>()->buttons())
            if (b->text() == bouton) b->click();
    });
    attente->start(5);
}

// Ctrl+V in the window takes the FEN copied: the player has Black, to move, at the bottom.
TEST_F(ImportFenetre, CtrlVPoseLaPositionCopiee) {
    QGuiApplication::clipboard()->setText(QStringLiteral("B:W27,32,33,K46:BK5,8,12,13,19"));
    Activer();
    QTest::keyClick(fenetre.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(jeu().CouleurInverse);
    EXPECT_EQ(jeu().Plateau,
              Dames::PlateauDeLaPosition(Fen("B:W27,32,33,K46:BK5,8,12,13,19"), true));
    EXPECT_TRUE(jeu().TourJoueur);
    EXPECT_EQ(fenetre->PanneauMessage()->text(), QString("C'est à vous de jouer..."));
}

// Several games pasted are offered in a list, each named by its number, its players, its
// event and its result; cancelled, the game stays; the line chosen is the game played on.
TEST_F(ImportFenetre, UneListePourChoisirParmiPlusieursParties) {
    QGuiApplication::clipboard()->setText(
        QStringLiteral("[Event \"Open\"]\n[White \"Anne\"]\n[Black \"Paul\"]\n1. 32-28 2-0\n\n"
                       "[White \"Marc\"]\n1. 33-29 18-23 *\n"));
    const TPlateau avant = jeu().Plateau;
    ListeVue vue;
    RepondreALaListe(std::nullopt, vue);
    fenetre->Action(jeu().MenuColler)->trigger();
    EXPECT_EQ(vue.question, QString("Laquelle de ces parties voulez-vous importer ?"));
    EXPECT_EQ(vue.lignes, QStringList({"1. Anne – Paul, Open, 2-0", "2. Marc – ?, ?, *"}));
    EXPECT_EQ(jeu().Plateau, avant);

    RepondreALaListe(1, vue);
    fenetre->Action(jeu().MenuColler)->trigger();
    EXPECT_FALSE(jeu().CouleurInverse);
    EXPECT_EQ(jeu().Feuille.Coups.size(), 2u);
    EXPECT_EQ(jeu().Feuille.Coups[0].Texte, "33-29");
}

} // namespace
