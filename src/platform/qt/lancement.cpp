#include "platform/qt/lancement.h"

#include "game/textes.h"
#include "platform/qt/fenetre_jeu.h"
#include "platform/qt/magasin_qsettings.h"
#include "platform/qt/traduction.h"

#include <QApplication>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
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

// The game keeps the file's whole path, as the open dialog gives it, so that saving again
// writes to that file whatever the current folder.
std::string CheminAbsolu(const std::string& chemin) {
    if (chemin.empty()) return chemin;
    std::error_code erreur;
    const std::filesystem::path absolu = std::filesystem::absolute(chemin, erreur);
    return erreur ? chemin : absolu.string();
}

// The language is chosen before the window is made, from the stored choice the game itself
// reads later with the other settings.
std::string ChoixLangue() {
    MagasinQSettings magasin;
    if (!magasin.Ouvrir()) return "";
    const std::string choix = magasin.Lire(Reglage::Langue).value_or("");
    magasin.Fermer();
    return choix;
}

TLangueSysteme LangueSysteme() {
    return {std::getenv("LANGUAGE"),
            std::getenv("LC_ALL"),
            std::getenv("LC_MESSAGES"),
            std::getenv("LANG")};
}

} // namespace

int LancerFenetre(const char* programme, const std::string& partie) {
    if (!EcranPossible()) {
        std::cerr << SansEcran;
        return 1;
    }
    // A whole number of screen pixels per window pixel keeps the squares on the screen's grid.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const QtMessageHandler precedent = qInstallMessageHandler(MessagesAuDemarrage);
    // Qt reads none of the arguments: the only one is the saved game's name.
    int argc = 1;
    char* argv[] = {const_cast<char*>(programme), nullptr};
    QApplication application(argc, argv);
    qInstallMessageHandler(precedent);
    QApplication::setApplicationName(QString::fromUtf8(Texte::TitreApplication));
    QTranslator traducteur;
    if (!EnAnglais(ChoixLangue(), LangueSysteme()) || !TraduireEnAnglais(traducteur))
        TraduireQt(traducteur);
    FenetreJeu fenetre(CheminAbsolu(partie));
    fenetre.show();
    return QApplication::exec();
}
