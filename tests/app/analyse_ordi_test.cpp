#include "support/commande.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

nlohmann::json Analyser(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ordi");
    return AnalyserJson(arguments);
}

TEST(AnalyseOrdi, LesFinsDuTourSurLesPartiesEnregistrees) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string fin;
        nlohmann::json choix;
        std::vector<std::string> sons;
        std::string panneau;
    } cas[] = {
        {{Fixture("milieu.dam")}, "prise", {47, 1}, {"Ping", "Ping"}, "C'est à vous de jouer..."},
        {{Fixture("depart.dam"), "--niveau", "3"},
         "pas",
         {30, 2},
         {"Ping"},
         "C'est à vous de jouer..."},
        // Level 1 without capture settles on the light square 2: the fallback moves.
        {{Fixture("depart.dam")}, "secours_pion", {2, 1}, {"Ping"}, "C'est à vous de jouer..."},
        {{Fixture("bloque.dam")}, "aucun", nullptr, {}, "Veuillez patienter..."},
        {{Fixture("gagnee.dam")}, "gagne", nullptr, {"Note"}, "Veuillez patienter..."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.arguments.back());
        const auto json = Analyser(c.arguments);
        EXPECT_EQ(json["fin"], c.fin);
        EXPECT_EQ(json["choix"], c.choix);
        EXPECT_EQ(json["sons"].get<std::vector<std::string>>(), c.sons);
        EXPECT_EQ(json["panneau"], c.panneau);
        EXPECT_EQ(json["notes"].size(), 98u);
        EXPECT_EQ(json["plateau"].size(), 100u);
        EXPECT_GE(json["duree_ms"].get<double>(), 0.0);
    }
}

TEST(AnalyseOrdi, LeTourLaisseLesNotesEtLePlateau) {
    const auto json = Analyser({Fixture("milieu.dam")});
    EXPECT_EQ(json["notes"][46], (std::vector<int>{102, 102, 102, 102})); // square 47
    EXPECT_EQ(json["notes"][4], (std::vector<int>{-10, -10, -10, -10}));  // a stuck man
    EXPECT_EQ(json["notes"][1], (std::vector<int>{-100, -100, -100, -100}));
    // The man on 47 took the king on 58, then the man on 78: three pieces on the pile.
    EXPECT_EQ(json["plateau"][87], 2);
    EXPECT_EQ(json["plateau"][69], 10);
    EXPECT_EQ(json["plateau"][47], 10);
    EXPECT_EQ(json["plateau"][58], 0);
    EXPECT_EQ(json["plateau"][78], 0);
    EXPECT_EQ(json["tas_joueur"], 9);
    EXPECT_EQ(json["tas_ordi"], 2);
    EXPECT_TRUE(json["messages"].empty());
}

// The end of the game is recorded and ends the analysis: no new game, no second question.
TEST(AnalyseOrdi, UneFinDePartieArreteLAnalyse) {
    const auto json = Analyser({Fixture("gagnee.dam")});
    EXPECT_EQ(json["messages"],
              std::vector<std::string>{"Vous avez gagné !!!\nVoulez vous rejouer ?"});
    EXPECT_EQ(json["plateau"][56], 1);
    EXPECT_EQ(json["tas_ordi"], 20);
}

// The time is the search's alone: a turn that ends before searching took none, however
// long the first drawing of the board took.
TEST(AnalyseOrdi, LaDureeEstCelleDeLaRecherche) {
    EXPECT_EQ(Analyser({Fixture("gagnee.dam")})["duree_ms"], 0.0);
    EXPECT_GT(Analyser({Fixture("milieu.dam")})["duree_ms"].get<double>(), 0.0);
}

TEST(AnalyseOrdi, RefusClairDesMauvaisesEntrees) {
    const std::string usage = "Usage : quadrelle analyse ordi FICHIER.dam [--niveau N]";
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "ordi"}, usage},
        {{"analyse", "ordi", Fixture("milieu.dam"), "--niveau"}, usage},
        {{"analyse", "ordi", Fixture("milieu.dam"), "--vitesse", "2"}, usage},
        {{"analyse", "ordi", Fixture("milieu.dam"), "--niveau", "4"},
         "Le niveau doit être un nombre entier de 1 à 3, pas « 4 »."},
        {{"analyse", "ordi", Fixture("milieu.dam"), "--niveau", "0"}, "de 1 à 3, pas « 0 »"},
        {{"analyse", "ordi", Fixture("endommagee.dam")},
         "'abc' n'est pas une valeur entière correcte"},
        {{"analyse", "ordi", "/pas/de/partie.dam"}, "Fichier introuvable"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

} // namespace
