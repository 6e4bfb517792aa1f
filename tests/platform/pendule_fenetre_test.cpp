#include "platform/fenetre_qt.h"
#include "platform/qt/pendule_qt.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

using namespace std::chrono_literals;
using PenduleFenetre = FenetreTest;

// The band's gold, give or take the shading of the panel's frame.
bool Dore(const QColor& couleur) {
    return couleur.red() > 220 && couleur.green() > 180 && couleur.green() < 230 &&
           couleur.blue() < 130;
}

// The running side's line of the clock stands on its band, the other's does not.
TEST_F(PenduleFenetre, LaLigneDuCampQuiJoueEstSurlignee) {
    jeu().ChoisirCadence({5min, 0s});
    {
        Repondeur repondeur({"&Oui"});
        fenetre->Action(jeu().MenuNouveau)->trigger();
    }
    fenetre->Synchroniser();
    auto* pendule = static_cast<PanneauPendule*>(fenetre->Pendule());
    const QRect bande = pendule->Bande();
    ASSERT_FALSE(bande.isEmpty());
    const QImage image = pendule->grab().toImage();
    const int x = bande.left() + 2;
    EXPECT_TRUE(Dore(image.pixelColor(x, bande.center().y())));
    // The player's line is the lower one; the computer's, above, keeps the panel's colour.
    EXPECT_GT(bande.top(), pendule->height() / 3);
    EXPECT_FALSE(Dore(image.pixelColor(x, bande.top() - bande.height() / 2)));
}

// "Autre cadence..." opens a dialog on the cadence chosen; what it is given is the next game's
// cadence, the player told so, the item checked in the window's menu.
TEST_F(PenduleFenetre, UneAutreCadenceSeDonneDansUnDialogue) {
    jeu().ChoisirCadence({5min, 0s});
    QString proposee;
    auto* attente = new QTimer(qApp);
    QObject::connect(attente, &QTimer::timeout, [attente, &proposee] {
        auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        auto* temps = boite != nullptr ? boite->findChild<QTimeEdit*>() : nullptr;
        if (temps == nullptr) return;
        attente->deleteLater();
        attente->stop();
        proposee = temps->time().toString(QStringLiteral("H:mm:ss"));
        temps->setTime(QTime(0, 7, 30));
        boite->findChild<QSpinBox*>()->setValue(3);
        boite->findChild<QDialogButtonBox*>()->buttons().constFirst()->click();
    });
    attente->start(5);
    Repondeur repondeur({"OK"});
    fenetre->Action(jeu().MenuPenduleAutre)->trigger();
    fenetre->Synchroniser();
    EXPECT_EQ(proposee, QString("0:05:00"));
    EXPECT_EQ(jeu().Horloge.Cadence, (TCadence{450s, 3s}));
    ASSERT_EQ(repondeur.vues.size(), 1U);
    EXPECT_EQ(repondeur.vues[0].texte,
              QString("La pendule choisie partira avec la prochaine partie."));
    EXPECT_TRUE(fenetre->Action(jeu().MenuPenduleAutre)->isChecked());
    EXPECT_FALSE(fenetre->Action(jeu().MenuPendule5)->isChecked());
}

} // namespace
