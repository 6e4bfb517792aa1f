#include "support/commande.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(AnalysePrises, ListeLesPrisesDuJoueur) {
    const auto json = AnalyserJson({"prises", Fixture("dame_contre_pion.dam")});
    EXPECT_EQ(json["nb"], 2);
    std::vector<int> preneuses(20, 0), prises(20, 0);
    preneuses[0] = preneuses[1] = 56;
    prises[0] = prises[1] = 45;
    EXPECT_EQ(json["preneuses"].get<std::vector<int>>(), preneuses);
    EXPECT_EQ(json["prises"].get<std::vector<int>>(), prises);
}

TEST(AnalysePrises, RefusClairDesMauvaisesEntrees) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "prises", Fixture("endommagee.dam")},
         "'abc' n'est pas une valeur entière correcte"},
        {{"analyse", "prises", "/pas/de/partie.dam"}, "Fichier introuvable"},
        {{"analyse", "prises"}, "Usage : quadrelle analyse prises FICHIER.dam"},
        {{"analyse", "inconnue"}, "Usage : quadrelle analyse"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

} // namespace
