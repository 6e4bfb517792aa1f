#include "platform/qt/magasin_qsettings.h"

bool MagasinQSettings::Ouvrir() {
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
