#include "rules/outils.h"
#include "support/commande.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The expert's move on a FEN or a saved game, under either rules: a legal move, the squares
// it takes, and the line it begins.
TEST(AnalyseMeilleur, LeCoupSaPriseEtSaVariante) {
    struct Cas {
        const char* quoi;
        std::vector<std::string> arguments;
        std::string regles;
        std::vector<int> prises;
        int profondeur; // -1: any
    } cas[] = {
        {"the last black man taken, a win in one ply",
         {"W:W27,28:B22", "--profondeur", "3"},
         "officielles",
         {22},
         1},
        {"officially one capture takes the most: played without a search",
         {Fixture("milieu.dam"), "--regles", "officielles"},
         "officielles",
         {9, 18},
         0},
        {"any capture under the game's own rules: searched to the depth asked",
         {Fixture("milieu.dam"), "--profondeur", "4", "--regles", "classiques"},
         "classiques",
         {},
         4},
        {"a budget of time", {"W:W31-50:B1-20", "--temps", "50"}, "officielles", {}, -1},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> ligne = {"meilleur"};
        ligne.insert(ligne.end(), c.arguments.begin(), c.arguments.end());
        const auto json = AnalyserJson(ligne);
        const auto regles =
            c.regles == "officielles" ? Dames::Regles::Officielles : Dames::Regles::Classiques;
        const auto legaux = Notes(Fen(json["fen"]), regles);
        EXPECT_EQ(json["regles"], c.regles) << c.quoi;
        EXPECT_NE(std::find(legaux.begin(), legaux.end(), json["coup"]), legaux.end()) << c.quoi;
        if (!c.prises.empty()) {
            EXPECT_EQ(json["prises"], nlohmann::json(c.prises)) << c.quoi;
        }
        if (c.profondeur >= 0) {
            EXPECT_EQ(json["profondeur"], c.profondeur) << c.quoi;
        }
        EXPECT_EQ(json["variante"][0], json["coup"]) << c.quoi;
        EXPECT_TRUE(json["score"].is_number_integer()) << c.quoi;
        EXPECT_TRUE(json["noeuds"].is_number_unsigned()) << c.quoi;
    }
    EXPECT_EQ(AnalyserJson({"meilleur", "W:W27,28:B22"})["score"], 29999);
}

TEST(AnalyseMeilleur, SansCoupLegal) {
    const auto json = AnalyserJson({"meilleur", Fixture("joueur_bloque.dam")});
    EXPECT_EQ(json["fen"], "B:W50:B45");
    EXPECT_TRUE(json["coup"].is_null());
    EXPECT_EQ(json["variante"], nlohmann::json::array());
}

TEST(AnalyseMeilleur, RefusClairDesMauvaisesEntrees) {
    const std::string usage = "Usage : quadrelle analyse meilleur FEN|PARTIE.dam "
                              "[--temps MS | --profondeur N] [--regles officielles|classiques]";
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "meilleur"}, usage},
        {{"analyse", "meilleur", "W:W31-50:B1-20", "--temps"}, usage},
        {{"analyse", "meilleur", "W:W31-50:B1-20", "--temps", "5", "--profondeur", "3"}, usage},
        {{"analyse", "meilleur", "W:W31-50:B1-20", "--niveau", "3"}, usage},
        {{"analyse", "meilleur", "W:W31-50:B1-20", "--temps", "0"},
         "Le temps doit être un nombre entier de 1 à 3600000, pas « 0 »."},
        {{"analyse", "meilleur", "W:W31-50:B1-20", "--profondeur", "65"},
         "La profondeur doit être un nombre entier de 1 à 64, pas « 65 »."},
        {{"analyse", "meilleur", "W:W31-50:B1-20", "--regles", "fmjd"},
         "Les règles sont « officielles » ou « classiques », pas « fmjd »."},
        {{"analyse", "meilleur", "W:W31-51:B1-20"},
         "FEN, pièces blanches : la case 51 n'existe pas (de 1 à 50)."},
        {{"analyse", "meilleur", "absente.DAM"},
         "Impossible de lire la partie « absente.DAM » : Fichier introuvable"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

} // namespace
