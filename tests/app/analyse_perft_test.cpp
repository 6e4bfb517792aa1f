#include "support/commande.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// The counts for each depth, under either rules, and how fast they came.
TEST(AnalysePerft, CompteLesPositionsParProfondeur) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string regles;
        std::vector<long> comptes;
    } cas[] = {
        {{"W:W31-50:B1-20", "4"}, "officielles", {9, 81, 658, 4265}},
        {{"W:W37,40:BK32,34,24,3", "1", "--regles", "classiques"}, "classiques", {2}},
        {{"W:W37,40:BK32,34,24,3", "1", "--regles", "officielles"}, "officielles", {1}},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> ligne = {"perft"};
        ligne.insert(ligne.end(), c.arguments.begin(), c.arguments.end());
        const auto json = AnalyserJson(ligne);
        EXPECT_EQ(json["regles"], c.regles);
        EXPECT_EQ(json["comptes"].get<std::vector<long>>(), c.comptes);
        EXPECT_GT(json["noeuds_par_seconde"].get<double>(), 0);
    }
    EXPECT_EQ(AnalyserJson({"perft", " B : W 31 - 50 : B1-20 . ", "1"})["fen"],
              "B:W31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:"
              "B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
}

TEST(AnalysePerft, RefusClairDesMauvaisesEntrees) {
    const std::string usage =
        "Usage : quadrelle analyse perft FEN N [--regles officielles|classiques]";
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "perft"}, usage},
        {{"analyse", "perft", "W:W31-50:B1-20"}, usage},
        {{"analyse", "perft", "W:W31-50:B1-20", "3", "--regles"}, usage},
        {{"analyse", "perft", "W:W31-50:B1-20", "3", "--niveau", "officielles"}, usage},
        {{"analyse", "perft", "W:W31-50:B1-20", "3", "--regles", "fmjd"},
         "Les règles sont « officielles » ou « classiques », pas « fmjd »."},
        {{"analyse", "perft", "W:W31-51:B1-20", "3"},
         "FEN, pièces blanches : la case 51 n'existe pas (de 1 à 50)."},
        {{"analyse", "perft", "W:W31-50:B1-20", "0"},
         "La profondeur doit être un nombre entier de 1 à 20, pas « 0 »."},
        {{"analyse", "perft", "W:W31-50:B1-20", "trois"},
         "La profondeur doit être un nombre entier de 1 à 20, pas « trois »."},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

// Counting draws nothing: where no screen can be reached the command runs all the same.
TEST(AnalysePerft, SansEcran) {
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const char* nom : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environnement.remove(nom);
    QProcess quadrelle;
    quadrelle.setProcessEnvironment(environnement);
    quadrelle.start(QString::fromStdString(VariableDeTest("QUADRELLE_EXE")),
                    {"analyse", "perft", "W:W31-50:B1-20", "2"});
    ASSERT_TRUE(quadrelle.waitForFinished(20000));
    EXPECT_EQ(quadrelle.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quadrelle.exitCode(), 0) << quadrelle.readAllStandardError().toStdString();
    const auto json = nlohmann::json::parse(quadrelle.readAllStandardOutput().toStdString());
    EXPECT_EQ(json["comptes"], nlohmann::json({9, 81}));
}

} // namespace
