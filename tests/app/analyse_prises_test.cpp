#include "support/commande.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(AnalysePrises, ListeLesPrisesDuJoueur) {
    const auto resultat = LancerQuadrelle("analyse prises " + Fixture("dame_contre_pion.dam"));
    ASSERT_EQ(resultat.statut, 0) << resultat.erreurs;
    const auto json = nlohmann::json::parse(resultat.sortie);
    EXPECT_EQ(json["nb"], 2);
    std::vector<int> preneuses(20, 0), prises(20, 0);
    preneuses[0] = preneuses[1] = 56;
    prises[0] = prises[1] = 45;
    EXPECT_EQ(json["preneuses"].get<std::vector<int>>(), preneuses);
    EXPECT_EQ(json["prises"].get<std::vector<int>>(), prises);
}

TEST(AnalysePrises, RefusClairDesMauvaisesEntrees) {
    struct Cas {
        std::string arguments;
        std::string message;
    } cas[] = {
        {"analyse prises " + Fixture("endommagee.dam"),
         "'abc' n'est pas une valeur entière correcte"},
        {"analyse prises /pas/de/partie.dam", "Fichier introuvable"},
        {"analyse prises", "Usage : quadrelle analyse prises FICHIER.dam"},
        {"analyse inconnue", "Usage : quadrelle analyse"},
    };
    for (const Cas& c : cas) {
        const auto resultat = LancerQuadrelle(c.arguments);
        EXPECT_EQ(resultat.statut, 1) << c.arguments;
        EXPECT_TRUE(resultat.sortie.empty()) << c.arguments;
        EXPECT_NE(resultat.erreurs.find(c.message), std::string::npos) << resultat.erreurs;
    }
}

} // namespace
