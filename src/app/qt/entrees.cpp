#include "app/module_qt.h"
#include "platform/qt/lancement.h"

#include <QString>
#include <QtGlobal>

int AnalyserImage(const std::vector<std::string>& arguments);

namespace {

QtMessageHandler messagesQt = nullptr;

// Without XDG_RUNTIME_DIR, as on a server, Qt says in English which folder it uses instead;
// a command prints its own French words, nothing else.
void SansDossierExecution(QtMsgType type, const QMessageLogContext& contexte,
                          const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths:"))) return;
    messagesQt(type, contexte, message);
}

} // namespace

// The window, on the saved game named after the program's name if there is one.
extern "C" int QuadrelleFenetre(const std::vector<std::string>& arguments) {
    return LancerFenetre(arguments.at(0).c_str(), arguments.size() > 1 ? arguments[1] : "");
}

extern "C" int QuadrelleImage(const std::vector<std::string>& arguments) {
    messagesQt = qInstallMessageHandler(SansDossierExecution);
    return AnalyserImage(arguments);
}
