#include "support/commande.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

nlohmann::json Analyser(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "joueur");
    return AnalyserJson(arguments);
}

// The man on 63 must take twice; the other man may not move meanwhile, nor may the capturing
// man step. The command stops where the computer's turn would begin: the last pair is not
// played at all.
TEST(AnalyseJoueur, UneRafleJusquAuTourDeLOrdinateur) {
    const auto json = Analyser(
        {Fixture("rafle_pion.dam"), "67", "56", "63", "54", "63", "41", "41", "23", "67", "56"});
    EXPECT_EQ(json["refus"], nlohmann::json({0, 1}));
    EXPECT_EQ(json["messages"],
              nlohmann::json({"Vous êtes obligé(e) de sauter !\nRegardez bien le jeu..."}));
    EXPECT_EQ(json["sons"], nlohmann::json({"Coucou", "Ping", "Ping", "Ping"}));
    EXPECT_EQ(json["tour_ordinateur"], true);
    EXPECT_EQ(json["fin"], nullptr);
    EXPECT_EQ(json["tas_ordi"], 19);
    EXPECT_EQ(json["tas_joueur"], 18);
    EXPECT_EQ(json["nb_prises"], 0);
    const auto plateau = json["plateau"].get<std::vector<int>>();
    EXPECT_EQ(plateau[23], 1);
    EXPECT_EQ(plateau[67], 1);
    // The second press wiped the mark that the first jump left on 63.
    for (int carre : {52, 32, 63}) EXPECT_EQ(plateau[carre], 0);
    EXPECT_EQ(plateau[41], 10);
}

TEST(AnalyseJoueur, AuMilieuDUneRafle) {
    const auto json = Analyser({Fixture("rafle_pion.dam"), "63", "41"});
    EXPECT_EQ(json["refus"], nlohmann::json::array());
    EXPECT_EQ(json["panneau"], "Vous pouvez sauter de nouveau !");
    EXPECT_EQ(json["rafle_pion"], 41);
    EXPECT_EQ(json["rafle_dame"], 0);
    EXPECT_EQ(json["nb_prises"], 1);
    EXPECT_EQ(json["tour_ordinateur"], false);
}

TEST(AnalyseJoueur, UnJoueurSansCoupAPerdu) {
    const auto json = Analyser({Fixture("joueur_bloque.dam"), "10", "1"});
    EXPECT_EQ(json["fin"], "perdu");
    // The end of the game ends the analysis: no new game, no question about closing.
    EXPECT_EQ(json["messages"], nlohmann::json({"Vous avez perdu :-(\nVoulez vous rejouer ?"}));
    EXPECT_EQ(json["sons"], nlohmann::json({"Note"}));
    EXPECT_EQ(json["refus"], nlohmann::json::array());
}

// Without --suite the command stops where the computer's turn would begin; with it the
// computer takes the offered man, the man on 72 takes back, and the computer has nothing left.
TEST(AnalyseJoueur, LaSuiteJoueLeTourDeLOrdinateur) {
    const auto seul = Analyser({Fixture("reprise.dam"), "63", "54", "72", "54"});
    EXPECT_EQ(seul["tour_ordinateur"], true);
    EXPECT_EQ(seul["panneau"], "C'est à vous de jouer...");
    EXPECT_EQ(seul["plateau"][54], 1);
    EXPECT_EQ(seul["plateau"][45], 2);

    const auto suite = Analyser({Fixture("reprise.dam"), "63", "54", "72", "54", "--suite"});
    EXPECT_EQ(suite["refus"], nlohmann::json::array());
    EXPECT_EQ(suite["tas_joueur"], 18);
    EXPECT_EQ(suite["tas_ordi"], 20);
    EXPECT_EQ(suite["plateau"][54], 1);
    EXPECT_EQ(suite["fin"], "gagne");
    EXPECT_EQ(suite["messages"], nlohmann::json({"Vous avez gagné !!!\nVoulez vous rejouer ?"}));
}

TEST(AnalyseJoueur, RefusClairDesMauvaisesEntrees) {
    const std::string usage = "Usage : quadrelle analyse joueur FICHIER.dam O D [O D ...]";
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "joueur", Fixture("rafle_pion.dam")}, usage},
        {{"analyse", "joueur", Fixture("rafle_pion.dam"), "63"}, usage},
        {{"analyse", "joueur", Fixture("rafle_pion.dam"), "63", "100"},
         "La case doit être un nombre entier de 0 à 99, pas « 100 »."},
        {{"analyse", "joueur", Fixture("rafle_pion.dam"), "63", "4l"}, "pas « 4l »"},
        {{"analyse", "joueur", Fixture("rafle_pion.dam"), "-1", "54"}, "pas « -1 »"},
        {{"analyse", "joueur", "/pas/de/partie.dam", "63", "54"}, "Fichier introuvable"},
        {{"analyse", "joueur", Fixture("endommagee.dam"), "63", "54"},
         "'abc' n'est pas une valeur entière correcte"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

} // namespace
