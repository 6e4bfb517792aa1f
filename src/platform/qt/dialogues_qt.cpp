#include "platform/qt/dialogues_qt.h"

#include <QFile>
#include <QFileDialog>

// Qt's own dialog rather than the desktop's: it speaks the game's French whatever the
// desktop's language, and looks the same everywhere.
bool MontrerDialogue(QWidget* parent, TDialogueFichier& dialogue) {
    QFileDialog fenetre(parent);
    fenetre.setOption(QFileDialog::DontUseNativeDialog);
    fenetre.setAcceptMode(dialogue.Sauvegarde ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fenetre.setFileMode(dialogue.Sauvegarde ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    fenetre.setNameFilter(QString::fromStdString(dialogue.Filter));
    fenetre.setDefaultSuffix(QString::fromStdString(dialogue.DefaultExt));
    if (!dialogue.FileName.empty())
        fenetre.selectFile(QFile::decodeName(QByteArray::fromStdString(dialogue.FileName)));
    if (fenetre.exec() != QDialog::Accepted || fenetre.selectedFiles().isEmpty()) return false;
    dialogue.FileName = QFile::encodeName(fenetre.selectedFiles().constFirst()).toStdString();
    return true;
}
