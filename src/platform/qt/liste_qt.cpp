#include "platform/qt/liste_qt.h"

#include "game/textes.h"
#include "platform/qt/boutons_qt.h"
#include "platform/qt/ecran.h"
#include "platform/qt/traduction.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<std::size_t> ChoisirDansUneListe(QWidget* parent, const std::string& question,
                                               const std::vector<std::string>& lignes) {
    QDialog boite(parent);
    boite.setWindowTitle(QString::fromUtf8(Texte::Titre));
    auto* liste = new QListWidget(&boite);
    for (const std::string& ligne : lignes) liste->addItem(QString::fromStdString(ligne));
    liste->setCurrentRow(0);
    auto* boutons = BoutonsOkAnnuler(boite);
    // A double click on a line chooses it, as in any list of files.
    QObject::connect(liste, &QListWidget::itemActivated, &boite, &QDialog::accept);
    auto* disposition = new QVBoxLayout(&boite);
    auto* texte = new QLabel(QString::fromStdString(question), &boite);
    texte->setTextFormat(Qt::PlainText);
    disposition->addWidget(texte);
    disposition->addWidget(liste);
    disposition->addWidget(boutons);
    AjusterALEcran(boite, boite.sizeHint().expandedTo(QSize(480, 320)));
    if (boite.exec() != QDialog::Accepted || liste->currentRow() < 0) return std::nullopt;
    return static_cast<std::size_t>(liste->currentRow());
}
