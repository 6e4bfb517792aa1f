#include "app/analyse.h"
#include "app/analyse_commun.h"

#include <QString>
#include <QtGlobal>

#include <map>

int AnalyserFen(const std::vector<std::string>& arguments);
int AnalyserImage(const std::vector<std::string>& arguments);
int AnalyserPrises(const std::vector<std::string>& arguments);
int AnalyserJoueur(const std::vector<std::string>& arguments);
int AnalyserOrdi(const std::vector<std::string>& arguments);
int AnalyserPerft(const std::vector<std::string>& arguments);
int AnalyserSauvegarde(const std::vector<std::string>& arguments);

namespace {

using Commande = int (*)(const std::vector<std::string>&);

const std::map<std::string, Commande> Commandes = {
    {"fen", &AnalyserFen},
    {"image", &AnalyserImage},
    {"prises", &AnalyserPrises},
    {"joueur", &AnalyserJoueur},
    {"ordi", &AnalyserOrdi},
    {"perft", &AnalyserPerft},
    {"sauver", &AnalyserSauvegarde},
};

QtMessageHandler messagesQt = nullptr;

// Without XDG_RUNTIME_DIR, as on a server, Qt says in English which folder it uses instead;
// a command prints its JSON and its own French words, nothing else.
void SansDossierExecution(QtMsgType type, const QMessageLogContext& contexte,
                          const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths:"))) return;
    messagesQt(type, contexte, message);
}

} // namespace

int Analyser(const std::vector<std::string>& arguments) {
    if (arguments.empty() || !Commandes.contains(arguments[0])) {
        std::string liste;
        for (const auto& [nom, commande] : Commandes) liste += (liste.empty() ? "" : "|") + nom;
        return Refuser("Usage : quadrelle analyse " + liste + " ...");
    }
    messagesQt = qInstallMessageHandler(SansDossierExecution);
    return Commandes.at(arguments[0])({arguments.begin() + 1, arguments.end()});
}
