#include "platform/qt/lancement.h"

#include "game/textes.h"
#include "platform/qt/fenetre_jeu.h"
#include "platform/qt/traduction.h"

#include <QApplication>
#include <QTranslator>

#include <cstdlib>
#include <iostream>

namespace {

const char* const SansEcran =
    "Quadrelle a besoin d'un écran graphique : lancez-le depuis votre bureau.\n"
    "(Aucun affichage n'a été trouvé : ni DISPLAY ni WAYLAND_DISPLAY ne mène à un écran.)\n"
    "Les commandes « quadrelle analyse ... » fonctionnent sans écran.\n";

// Qt gives up on a screen it cannot reach with a fatal message, after warnings in English:
// say it once, in French.
void MessagesAuDemarrage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::cerr << SansEcran;
    std::_Exit(1);
}

bool EcranPossible() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int LancerFenetre(int argc, char* argv[]) {
    if (!EcranPossible()) {
        std::cerr << SansEcran;
        return 1;
    }
    // A whole number of screen pixels per window pixel keeps the squares on the screen's grid.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const QtMessageHandler precedent = qInstallMessageHandler(MessagesAuDemarrage);
    QApplication application(argc, argv);
    qInstallMessageHandler(precedent);
    QApplication::setApplicationName(QString::fromUtf8(Texte::TitreApplication));
    QTranslator traducteur;
    TraduireQt(traducteur);
    FenetreJeu fenetre;
    fenetre.show();
    return QApplication::exec();
}
