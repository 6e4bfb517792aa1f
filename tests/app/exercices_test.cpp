#include "rules/outils.h"
#include "support/commande.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

std::vector<nlohmann::ordered_json> Lignes(const std::string& sortie) {
    std::vector<nlohmann::ordered_json> lignes;
    std::istringstream flux(sortie);
    for (std::string ligne; std::getline(flux, ligne);)
        lignes.push_back(nlohmann::ordered_json::parse(ligne));
    return lignes;
}

// The collection as lines of JSON, their fields in order, each solution's first move legal.
TEST(CommandeExercices, ListeLaCollection) {
    const auto resultat = LancerQuadrelle({"exercices", "liste"});
    ASSERT_EQ(resultat.statut, 0) << resultat.erreurs;
    const auto lignes = Lignes(resultat.sortie);
    EXPECT_GE(lignes.size(), 1000u);
    for (const auto& ligne : lignes) {
        std::vector<std::string> champs;
        for (const auto& [cle, valeur] : ligne.items()) champs.push_back(cle);
        ASSERT_EQ(champs, (std::vector<std::string>{"id", "fen", "solution", "difficulte"}));
        const auto legaux = Notes(Fen(ligne["fen"]), Dames::Regles::Officielles);
        EXPECT_NE(std::find(legaux.begin(), legaux.end(), ligne["solution"][0]), legaux.end())
            << ligne.dump();
        EXPECT_GE(ligne["solution"].size(), 2u);
    }
}

// Games whose positions hold exercises of the collection: the same solutions are found again.
TEST(CommandeExercices, LesTrouveDansDesParties) {
    const auto liste = Lignes(LancerQuadrelle({"exercices", "liste"}).sortie);
    ASSERT_GE(liste.size(), 3u);
    DossierTemporaire dossier;
    std::string pdn;
    for (const std::size_t k : {std::size_t{0}, liste.size() / 2, liste.size() - 1})
        pdn += "[FEN \"" + liste[k]["fen"].get<std::string>() + "\"]\n*\n\n";
    EcrireOctets(dossier / "parties.pdn", pdn);
    const auto resultat = LancerQuadrelle({"exercices", "depuis", dossier / "parties.pdn"});
    ASSERT_EQ(resultat.statut, 0) << resultat.erreurs;
    const auto trouves = Lignes(resultat.sortie);
    ASSERT_EQ(trouves.size(), 3u);
    const std::size_t rangs[] = {0, liste.size() / 2, liste.size() - 1};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(trouves[k]["id"], k + 1);
        EXPECT_EQ(trouves[k]["fen"], liste[rangs[k]]["fen"]);
        EXPECT_EQ(trouves[k]["solution"], liste[rangs[k]]["solution"]);
        EXPECT_EQ(trouves[k]["difficulte"], liste[rangs[k]]["difficulte"]);
    }
}

TEST(CommandeExercices, RefuseCeQuIlNeComprendPas) {
    const std::string usage = "Usage : quadrelle exercices liste | depuis PARTIES.pdn";
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"exercices"}, usage},
        {{"exercices", "tous"}, usage},
        {{"exercices", "depuis"}, usage},
        {{"exercices", "depuis", "/nulle/part.pdn"}, "Impossible de lire « /nulle/part.pdn »"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

// The fixtures' games from the opening and after 32-28: the moves played, most played first,
// their counts adding up to the position's games.
TEST(AnalyseExplorer, LesCoupsJouesDepuisUnePosition) {
    const std::string plusieurs = Fixture("pdn/plusieurs.pdn");
    const auto depart = AnalyserJson({"explorer", plusieurs});
    EXPECT_EQ(depart["fen"], Dames::EcrireFen(Dames::PositionDeDepart()));
    EXPECT_EQ(depart["parties"], 3);
    ASSERT_EQ(depart["coups"].size(), 2u);
    EXPECT_EQ(depart["coups"][0],
              nlohmann::json(
                  {{"coup", "32-28"}, {"parties", 2}, {"gains", 1}, {"nulles", 0}, {"pertes", 0}}));
    EXPECT_EQ(depart["coups"][1],
              nlohmann::json(
                  {{"coup", "33-29"}, {"parties", 1}, {"gains", 0}, {"nulles", 0}, {"pertes", 1}}));
    Dames::Position apres = Dames::PositionDeDepart();
    apres.Jouer(std::get<Dames::Coup>(Dames::LireCoup("32-28", apres, Dames::Regles::Officielles)));
    const auto suite = AnalyserJson({"explorer", plusieurs, Dames::EcrireFen(apres)});
    EXPECT_EQ(suite["parties"], 2);
    ASSERT_EQ(suite["coups"].size(), 2u);
    // Black's reply of the game White won is a loss for Black, the other's result unknown.
    for (const auto& coup : suite["coups"]) {
        EXPECT_EQ(coup["parties"], 1);
        EXPECT_EQ(coup["pertes"], coup["coup"] == "18-23" ? 1 : 0) << coup.dump();
        EXPECT_EQ(coup["gains"], 0);
    }
    const auto ailleurs = AnalyserJson({"explorer", plusieurs, "W:W50:B1"});
    EXPECT_EQ(ailleurs["parties"], 0);
    EXPECT_TRUE(ailleurs["coups"].empty());
}

TEST(AnalyseExplorer, RefuseCeQuIlNeComprendPas) {
    const std::string usage = "Usage : quadrelle analyse explorer PARTIES.pdn [FEN]";
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "explorer"}, usage},
        {{"analyse", "explorer", "a.pdn", "W:W31-50:B1-20", "trop"}, usage},
        {{"analyse", "explorer", "/nulle/part.pdn"}, "il n'existe pas"},
        {{"analyse", "explorer", Fixture("pdn/plusieurs.pdn"), "W:W99:B1"}, "FEN"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

} // namespace
