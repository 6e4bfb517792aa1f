#include "platform/qt/dialogues_qt.h"

#include "platform/qt/ecran.h"
#include "platform/qt/traduction.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Saving gives the name the dialog's extension whenever it does not end with it, not only
// when it has none ("partie.v2" is saved as "partie.v2.dam", which opening accepts), and
// before the dialog asks whether to replace a file, so that the question is about the file
// written.
class DialogueFichier : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const QString suffixe = QLatin1Char('.') + defaultSuffix();
        const QStringList choisis = selectedFiles();
        if (acceptMode() == AcceptSave && !defaultSuffix().isEmpty() && choisis.size() == 1 &&
            !choisis.constFirst().endsWith(suffixe, Qt::CaseInsensitive) &&
            !QFileInfo(choisis.constFirst()).isDir())
            selectFile(choisis.constFirst() + suffixe);
        QFileDialog::accept();
    }
};

} // namespace

// Qt's own dialog rather than the desktop's: it speaks the game's language whatever the
// desktop's language, and looks the same everywhere.
bool MontrerDialogue(QWidget* parent, TDialogueFichier& dialogue) {
    DialogueFichier fenetre(parent);
    fenetre.setOption(QFileDialog::DontUseNativeDialog);
    fenetre.setAcceptMode(dialogue.Sauvegarde ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fenetre.setFileMode(dialogue.Sauvegarde ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    fenetre.setNameFilter(Traduit(dialogue.Filter));
    fenetre.setDefaultSuffix(QString::fromStdString(dialogue.DefaultExt));
    if (!dialogue.FileName.empty())
        fenetre.selectFile(QFile::decodeName(QByteArray::fromStdString(dialogue.FileName)));
    AjusterALEcran(fenetre, fenetre.sizeHint());
    if (fenetre.exec() != QDialog::Accepted || fenetre.selectedFiles().isEmpty()) return false;
    dialogue.FileName = QFile::encodeName(fenetre.selectedFiles().constFirst()).toStdString();
    return true;
}
