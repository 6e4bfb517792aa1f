#include "platform/qt/traduction.h"

#include "game/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const char* const Contexte = "Quadrelle";

std::string VersLangue(const char* texte) {
    return QCoreApplication::translate(Contexte, texte).toStdString();
}

} // namespace

bool TraduireQt(QTranslator& traducteur) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (!traducteur.load(QLocale(QLocale::French),
                         QStringLiteral("qtbase"),
                         QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traducteur);
}

// Qt's own texts are English already: no translation of Qt's is needed.
bool TraduireEnAnglais(QTranslator& traducteur) {
    if (!traducteur.load(QStringLiteral(":/traductions/quadrelle_en.qm")) ||
        !QCoreApplication::installTranslator(&traducteur))
        return false;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    InstallerTraducteur(VersLangue);
    return true;
}

QString Traduit(const std::string& texte) {
    return QCoreApplication::translate(Contexte, texte.c_str());
}
