#include "platform/qt/boites_qt.h"

#include "platform/qt/traduction.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon IconeBoite(TypeBoite type) {
    switch (type) {
    case TypeBoite::Confirmation: return QMessageBox::Question;
    case TypeBoite::Avertissement: return QMessageBox::Warning;
    case TypeBoite::Information: return QMessageBox::Information;
    case TypeBoite::Erreur: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Reponse MontrerBoite(QWidget* parent, TypeBoite type, const std::string& texte, Boutons boutons) {
    QMessageBox boite(
        IconeBoite(type), Traduit(TitreBoite(type)), Traduit(texte), QMessageBox::NoButton, parent);
    // A box may quote a file's name or a line of a file: never as markup.
    boite.setTextFormat(Qt::PlainText);
    if (boutons == Boutons::OK) {
        boite.setDefaultButton(boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        boite.exec();
        return Reponse::OK;
    }
    QPushButton* oui =
        boite.addButton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "&Oui")), QMessageBox::YesRole);
    QPushButton* non =
        boite.addButton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "&Non")), QMessageBox::NoRole);
    QPushButton* analyser =
        boutons == Boutons::OuiNonAnalyser
            ? boite.addButton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "&Analyser la partie")),
                              QMessageBox::ActionRole)
            : nullptr;
    boite.setDefaultButton(oui);
    // Escape, like the title bar's close button, answers "Non".
    boite.setEscapeButton(non);
    boite.exec();
    if (analyser != nullptr && boite.clickedButton() == analyser) return Reponse::Analyser;
    return boite.clickedButton() == oui ? Reponse::Oui : Reponse::Non;
}
