#include "support/fichiers.h"

#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Set in the neighbour: the file where it writes the name of its settings folder.
constexpr const char* Voisin = "QUADRELLE_VOISIN";

QSettings Reglages() {
    return QSettings(QStringLiteral("Brenvik"), QStringLiteral("Quadrelle v.2"));
}

// A second test program run beside this one, as ctest runs them: it finds none of this one's
// settings, this one's stay as they were, and its folder goes with it. The same test plays the
// neighbour in the second program.
TEST(DossiersDeTest, ChaqueProgrammeDeTestASesReglages) {
    if (qEnvironmentVariableIsSet(Voisin)) {
        EXPECT_FALSE(Reglages().contains("Niveau")) << "the first program's settings are seen";
        Reglages().setValue("Niveau", "2");
        EcrireOctets(qEnvironmentVariable(Voisin).toStdString(),
                     qEnvironmentVariable("XDG_CONFIG_HOME").toStdString());
        return;
    }
    Reglages().setValue("Niveau", "3");
    const DossierTemporaire dossier;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(Voisin, QString::fromStdString(dossier / "voisin"));
    QProcess voisin;
    voisin.setProcessEnvironment(environnement);
    voisin.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe")),
                 {"--gtest_filter=DossiersDeTest.ChaqueProgrammeDeTestASesReglages"});
    ASSERT_TRUE(voisin.waitForFinished(30000));
    EXPECT_EQ(voisin.exitCode(), 0) << voisin.readAllStandardOutput().toStdString();
    EXPECT_EQ(Reglages().value("Niveau").toString(), QString("3"));
    const std::string sien = LireOctets(dossier / "voisin");
    ASSERT_FALSE(sien.empty());
    EXPECT_NE(sien, qEnvironmentVariable("XDG_CONFIG_HOME").toStdString());
    EXPECT_FALSE(std::filesystem::exists(sien)) << sien << " is left behind";
    Reglages().clear();
}

} // namespace
