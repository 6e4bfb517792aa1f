#include "platform/fenetre_qt.h"

#include "support/application_gui.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>

Repondeur::Repondeur(std::deque<QString> reponses) : reponses_(std::move(reponses)) {
    QObject::connect(&minuteur_, &QTimer::timeout, [this] { Essayer(); });
    minuteur_.start(5);
}

// Each window is seen once: a dialog is the active one again for a moment when a box it
// opened closes, and another answerer may be waiting for the same box.
void Repondeur::Essayer() {
    QWidget* modale = QApplication::activeModalWidget();
    if (modale == nullptr || !modale->isVisible()) return;
    if (std::find(vues_.begin(), vues_.end(), modale) != vues_.end()) return;
    vues_.emplace_back(modale);
    if (auto* boite = qobject_cast<QMessageBox*>(modale)) RepondreBoite(boite);
    else if (auto* dialogue = qobject_cast<QFileDialog*>(modale)) RepondreDialogue(dialogue);
}

void Repondeur::RepondreBoite(QMessageBox* boite) {
    BoiteVue vue{boite->windowTitle(), boite->text(), boite->icon(), {}, boite->textFormat()};
    QAbstractButton* choisi = nullptr;
    const QString reponse = reponses_.empty() ? QString() : reponses_.front();
    for (QAbstractButton* bouton : boite->buttons()) {
        vue.boutons << bouton->text();
        if (bouton->text() == reponse) choisi = bouton;
    }
    vues.push_back(vue);
    if (choisi == nullptr) return;
    reponses_.pop_front();
    choisi->click();
}

void Repondeur::RepondreDialogue(QFileDialog* dialogue) {
    auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* boutons = dialogue->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    const bool sauvegarde = dialogue->acceptMode() == QFileDialog::AcceptSave;
    QPushButton* accepter =
        boutons->button(sauvegarde ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    dialogues.push_back({dialogue->windowTitle(),
                         sauvegarde,
                         dialogue->nameFilters(),
                         dialogue->defaultSuffix(),
                         nom->text(),
                         accepter->text()});
    if (reponses_.empty()) return;
    const QString reponse = reponses_.front();
    reponses_.pop_front();
    if (reponse == QStringLiteral("Annuler")) {
        dialogue->reject();
        return;
    }
    nom->setText(reponse);
    // Clicked from the event loop, not from here: the dialog may ask before replacing a
    // file, and that box must find this answerer free.
    QTimer::singleShot(0, accepter, &QAbstractButton::click);
}

void EffacerReglages() {
    QSettings(QStringLiteral("Brenvik"), QStringLiteral("Quadrelle v.2")).clear();
}

void FenetreTest::SetUp() {
    AssurerApplicationGui();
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
    QTest::mouseRelease(piece, Qt::LeftButton, {}, prise);
}
