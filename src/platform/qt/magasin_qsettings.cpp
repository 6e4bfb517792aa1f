#include "platform/qt/magasin_qsettings.h"

#include "rules/traduisible.h"

#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

#include <utility>

namespace {

// The files QSettings reads for the game, the user's and the system's, the organisation's
// beside the game's. One that is there but is no regular file (a FIFO, a folder, a device)
// would be waited on or misread: its path.
std::optional<QString> FichierNonOrdinaire() {
    for (const QString& dossier :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        for (const char* nom : {"/Brenvik/Quadrelle v.2.conf", "/Brenvik.conf"}) {
            const QString chemin = dossier + QLatin1String(nom);
            struct stat etat {};
            if (::stat(QFile::encodeName(chemin).constData(), &etat) == 0 && !S_ISREG(etat.st_mode))
                return chemin;
        }
    return std::nullopt;
}

} // namespace

// Such a file is left where it is, untouched: it is not ours to remove or to rename, and
// writing the settings would replace it. The game then keeps the defaults, and nothing is
// written.
bool MagasinQSettings::Ouvrir() {
    if (const auto nonOrdinaire = FichierNonOrdinaire()) {
        if (avertir_ && !std::exchange(averti_, true))
            avertir_(Traduire(
                QT_TRANSLATE_NOOP("Quadrelle",
                                  "Le fichier des réglages « %1 » n'est pas un fichier ordinaire : "
                                  "le jeu le laisse tel quel et prend ses réglages par défaut, "
                                  "qui ne seront pas enregistrés."),
                {nonOrdinaire->toStdString()}));
        return false;
    }
    reglages_.emplace(QStringLiteral("Brenvik"), QStringLiteral("Quadrelle v.2"));
    if (reglages_->status() != QSettings::AccessError) return true;
    reglages_.reset();
    return false;
}

// A value the file holds as a list or anything else but a single text is no text.
std::optional<std::string> MagasinQSettings::Lire(const std::string& nom) {
    if (!reglages_) return std::nullopt;
    const QVariant valeur = reglages_->value(QString::fromStdString(nom));
    if (valeur.typeId() != QMetaType::QString) return std::nullopt;
    return valeur.toString().toStdString();
}

void MagasinQSettings::Ecrire(const std::string& nom, const std::string& valeur) {
    if (reglages_) reglages_->setValue(QString::fromStdString(nom), QString::fromStdString(valeur));
}

// A folder that cannot be written to, or a full disk, shows only once the file is written.
bool MagasinQSettings::Fermer() {
    if (!reglages_) return false;
    reglages_->sync();
    const bool garde = reglages_->status() == QSettings::NoError;
    reglages_.reset();
    return garde;
}
