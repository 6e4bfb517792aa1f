#include "platform/repondeur.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The answerers alive, oldest first.
std::vector<Repondeur*> Repondeurs;

QPushButton* Accepter(QFileDialog* dialogue) {
    auto* boutons = dialogue->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    const bool sauvegarde = dialogue->acceptMode() == QFileDialog::AcceptSave;
    return boutons->button(sauvegarde ? QDialogButtonBox::Save : QDialogButtonBox::Open);
}

} // namespace

Repondeur::Repondeur(std::deque<QString> reponses) : reponses_(std::move(reponses)) {
    Repondeurs.push_back(this);
}

Repondeur::~Repondeur() { std::erase(Repondeurs, this); }

// Every answerer notes what it sees, the first with an answer that fits gives it.
bool Repondeur::Repondre(QMessageBox* boite) {
    BoiteVue vue{boite->windowTitle(), boite->text(), boite->icon(), {}, boite->textFormat()};
    for (QAbstractButton* bouton : boite->buttons()) vue.boutons << bouton->text();
    for (Repondeur* repondeur : Repondeurs) repondeur->vues.push_back(vue);
    return std::any_of(Repondeurs.begin(), Repondeurs.end(), [boite](Repondeur* repondeur) {
        return repondeur->RepondreBoite(boite);
    });
}

bool Repondeur::Repondre(QFileDialog* dialogue) {
    auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const DialogueVu vu{dialogue->windowTitle(),
                        dialogue->acceptMode() == QFileDialog::AcceptSave,
                        dialogue->nameFilters(),
                        dialogue->defaultSuffix(),
                        nom->text(),
                        Accepter(dialogue)->text()};
    for (Repondeur* repondeur : Repondeurs) repondeur->dialogues.push_back(vu);
    return std::any_of(Repondeurs.begin(), Repondeurs.end(), [dialogue](Repondeur* repondeur) {
        return repondeur->RepondreDialogue(dialogue);
    });
}

bool Repondeur::RepondreBoite(QMessageBox* boite) {
    if (reponses_.empty()) return false;
    const QString reponse = reponses_.front();
    const QList<QAbstractButton*> boutons = boite->buttons();
    const auto choisi = std::find_if(
        boutons.begin(), boutons.end(), [&](QAbstractButton* b) { return b->text() == reponse; });
    if (choisi == boutons.end() && reponse != Echap) return false;
    reponses_.pop_front();
    if (choisi != boutons.end()) {
        (*choisi)->click();
        return true;
    }
    QTest::keyClick(boite, Qt::Key_Escape);
    if (boite->isVisible()) {
        ADD_FAILURE() << "Escape leaves the box open: " << boite->text().toStdString();
        boite->reject();
    }
    return true;
}

bool Repondeur::RepondreDialogue(QFileDialog* dialogue) {
    if (reponses_.empty()) return false;
    const QString reponse = reponses_.front();
    reponses_.pop_front();
    if (reponse == QStringLiteral("Annuler")) {
        dialogue->reject();
        return true;
    }
    dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(reponse);
    // Clicked from the event loop, not from here: the dialog may ask before replacing a
    // file, and that box must find the answerers free.
    QTimer::singleShot(0, Accepter(dialogue), &QAbstractButton::click);
    return true;
}

GardeBoites::GardeBoites() {
    QObject::connect(&minuteur_, &QTimer::timeout, [this] { Examiner(); });
    minuteur_.start(5);
}

void GardeBoites::Examiner() {
    QWidget* modale = QApplication::activeModalWidget();
    if (modale == nullptr || !modale->isVisible()) return;
    if (std::find(vues_.begin(), vues_.end(), modale) != vues_.end()) return;
    std::erase(vues_, nullptr);
    vues_.emplace_back(modale);
    if (auto* boite = qobject_cast<QMessageBox*>(modale)) {
        if (Repondeur::Repondre(boite)) return;
        ADD_FAILURE() << "unexpected box \"" << boite->windowTitle().toStdString()
                      << "\": " << boite->text().toStdString();
        boite->reject();
    } else if (auto* dialogue = qobject_cast<QFileDialog*>(modale)) {
        if (Repondeur::Repondre(dialogue)) return;
        ADD_FAILURE() << "unexpected file dialog \"" << dialogue->windowTitle().toStdString()
                      << "\"";
        dialogue->reject();
    }
}
