#include "support/commande.h"
#include "support/fichiers.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <stdexcept>

ResultatCommande LancerQuadrelle(const std::vector<std::string>& arguments, Lancement lancement) {
    const std::string quadrelle = VariableDeTest("QUADRELLE_EXE");
    std::vector<std::string> ligne = lancement.avant;
    ligne.push_back(quadrelle);
    ligne.insert(ligne.end(), arguments.begin(), arguments.end());
    QStringList liste;
    for (std::size_t k = 1; k < ligne.size(); ++k) liste << QString::fromStdString(ligne[k]);
    QProcess programme;
    if (lancement.sansDossierExecution) {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.remove("XDG_RUNTIME_DIR");
        programme.setProcessEnvironment(environnement);
    }
    if (lancement.sortie == Lancement::Sortie::Pleine) programme.setStandardOutputFile("/dev/full");
    // Runs in the child between fork and exec, once its standard files are in place.
    const bool fermee = lancement.sortie == Lancement::Sortie::Fermee;
    const bool plein = lancement.disquePlein;
    programme.setChildProcessModifier([fermee, plein] {
        if (fermee) ::close(STDOUT_FILENO);
        if (plein) {
            const rlimit aucune{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &aucune);
        }
    });
    programme.start(QString::fromStdString(ligne.front()), liste);
    if (!programme.waitForStarted() || !programme.waitForFinished(60000))
        throw std::runtime_error("quadrelle did not run: " + programme.errorString().toStdString());
    ResultatCommande resultat{};
    resultat.statut = programme.exitStatus() == QProcess::NormalExit ? programme.exitCode() : -1;
    resultat.sortie = programme.readAllStandardOutput().toStdString();
    resultat.erreurs = programme.readAllStandardError().toStdString();
    return resultat;
}

nlohmann::json AnalyserJson(const std::vector<std::string>& arguments) {
    std::vector<std::string> ligne = {"analyse"};
    ligne.insert(ligne.end(), arguments.begin(), arguments.end());
    const auto resultat = LancerQuadrelle(ligne);
    EXPECT_EQ(resultat.statut, 0) << resultat.erreurs;
    return nlohmann::json::parse(resultat.sortie);
}

void VerifierRefus(const std::vector<std::string>& arguments, const std::string& message) {
    const auto resultat = LancerQuadrelle(arguments);
    const std::string texte = arguments.empty() ? "" : arguments.back();
    EXPECT_EQ(resultat.statut, 1) << texte;
    EXPECT_TRUE(resultat.sortie.empty()) << texte;
    EXPECT_NE(resultat.erreurs.find(message), std::string::npos) << resultat.erreurs;
}
