#include "platform/qt/lancement.h"

#include "game/textes.h"
#include "platform/qt/fenetre_jeu.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <iostream>

namespace {

const char* const SansEcran =
    "Quadrelle a besoin d'un écran graphique : lancez-le depuis votre bureau.\n"
    "(Aucun affichage n'a été trouvé : ni DISPLAY ni WAYLAND_DISPLAY ne mène à un écran.)\n"
    "Les commandes « quadrelle analyse ... » fonctionnent sans écran.\n";

// Qt gives up on a screen it cannot reach with a fatal message: say it in French instead.
void MessagesAuDemarrage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
        return;
    }
    std::cerr << SansEcran;
    std::_Exit(1);
}

bool EcranPossible() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt's own words (file dialogs, standard buttons, context menus) in French.
void TraduireQt(QApplication& application, QTranslator& traducteur) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (traducteur.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&traducteur);
}

} // namespace

int LancerFenetre(int argc, char* argv[]) {
    if (!EcranPossible()) {
        std::cerr << SansEcran;
        return 1;
    }
    const QtMessageHandler precedent = qInstallMessageHandler(MessagesAuDemarrage);
    QApplication application(argc, argv);
    qInstallMessageHandler(precedent);
    QApplication::setApplicationName(QString::fromUtf8(Texte::TitreApplication));
    QTranslator traducteur;
    TraduireQt(application, traducteur);
    FenetreJeu fenetre;
    fenetre.show();
    return QApplication::exec();
}
