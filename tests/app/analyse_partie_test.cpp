#include "rules/pdn.h"
#include "study/revue.h"
#include "study/score.h"
#include "support/commande.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Every ply of every game: the move, its position's best score for the side that played it,
// the engine's move there and the mark.
TEST(AnalysePartie, ChaqueCoupDeChaquePartie) {
    const auto json = AnalyserJson({"partie", Fixture("pdn/plusieurs.pdn"), "--profondeur", "4"});
    ASSERT_TRUE(json.is_array());
    ASSERT_GE(json.size(), 2u);
    for (std::size_t k = 0; k < json.size(); ++k) {
        EXPECT_EQ(json[k]["partie"], k + 1);
        for (const auto& coup : json[k]["coups"]) {
            EXPECT_TRUE(coup["coup"].is_string());
            EXPECT_TRUE(coup["meilleur"].is_string());
            EXPECT_TRUE(coup["score"].is_number_integer());
            const std::string marque = coup["marque"];
            EXPECT_TRUE(marque.empty() || marque == "?!" || marque == "?" || marque == "??");
            if (coup["coup"] == coup["meilleur"]) {
                EXPECT_EQ(marque, "");
            }
        }
    }
}

// One engine reviews the whole file, yet each game comes out as when it is asked for alone.
TEST(AnalysePartie, UnePartieDuFichierCommeSeule) {
    const std::string fichier = Fixture("pdn/plusieurs.pdn");
    const auto toutes = AnalyserJson({"partie", fichier, "--profondeur", "4"});
    ASSERT_TRUE(toutes.is_array());
    ASSERT_GE(toutes.size(), 2u);
    for (std::size_t k = 1; k <= toutes.size(); ++k) {
        const auto seule =
            AnalyserJson({"partie", fichier, "--profondeur", "4", "--partie", std::to_string(k)});
        ASSERT_EQ(seule.size(), 1u);
        EXPECT_EQ(seule[0], toutes[k - 1]) << k;
    }
}

TEST(AnalysePartie, LaGaffeEtLeMeilleurCoup) {
    const auto json =
        AnalyserJson({"partie", Fixture("pdn/gaffe.pdn"), "--profondeur", "8", "--partie", "1"});
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["regles"], "officielles");
    EXPECT_TRUE(json[0]["refus"].is_null());
    const auto& coups = json[0]["coups"];
    ASSERT_EQ(coups.size(), 6u);
    EXPECT_EQ(coups[2]["coup"], "28-23");
    EXPECT_EQ(coups[2]["marque"], "??");
    EXPECT_NE(coups[2]["meilleur"], "28-23");
    EXPECT_EQ(coups[3]["coup"], "18x40");
    EXPECT_EQ(coups[3]["meilleur"], "18x40");
    EXPECT_GT(coups[3]["score"], 150);
}

// The same game with the same budget of nodes gets the same review run after run, the same as
// the window's engine gives it; the games written keep all they were read with, the review
// added: each move's score, the marks beside the annotator's, the better moves as variations.
TEST(AnalysePartie, UneRevueReproductibleEcriteEnPdn) {
    DossierTemporaire dossier;
    const std::string fichier = Fixture("pdn/annotees/variantes.pdn");
    const auto revoir = [&](const std::string& sortie) {
        return AnalyserJson({"partie", fichier, "--noeuds", "20000", "--pdn", dossier / sortie});
    };
    const auto json = revoir("a.pdn");
    EXPECT_EQ(revoir("b.pdn"), json);
    EXPECT_EQ(LireOctets(dossier / "b.pdn"), LireOctets(dossier / "a.pdn"));

    const auto lues = Dames::LirePdn(LireOctets(fichier));
    const auto ecrites = Dames::LirePdn(LireOctets(dossier / "a.pdn"));
    ASSERT_TRUE(std::holds_alternative<std::vector<Dames::PartiePdn>>(ecrites));
    const auto& avant = std::get<std::vector<Dames::PartiePdn>>(lues);
    const auto& apres = std::get<std::vector<Dames::PartiePdn>>(ecrites);
    ASSERT_EQ(apres.size(), avant.size());
    ASSERT_EQ(json.size(), avant.size());
    Etude::Revue revue;
    for (std::size_t k = 0; k < avant.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(apres[k].etiquettes, avant[k].etiquettes);
        EXPECT_EQ(apres[k].fin, avant[k].fin);
        EXPECT_EQ(apres[k].ligne.Textes(), avant[k].ligne.Textes());
        EXPECT_EQ(apres[k].ligne.commentaires, avant[k].ligne.commentaires);
        const auto partie = std::get<Dames::Partie>(Dames::PartieJouee(avant[k]));
        const auto revus = *revue.Revoir(partie, Etude::LimitesDeRevue(20'000));
        ASSERT_EQ(json[k]["coups"].size(), revus.size());
        for (std::size_t c = 0; c < revus.size(); ++c) {
            const Dames::CoupPdn& lu = avant[k].ligne.coups[c];
            const Dames::CoupPdn& ecrit = apres[k].ligne.coups[c];
            EXPECT_EQ(json[k]["coups"][c]["marque"], Etude::TexteMarque(revus[c].marque));
            EXPECT_EQ(ecrit.avant, lu.avant);
            // What was written before, then the score.
            ASSERT_EQ(ecrit.apres.size(), lu.apres.size() + 1);
            EXPECT_TRUE(std::equal(lu.apres.begin(), lu.apres.end(), ecrit.apres.begin()));
            EXPECT_EQ(ecrit.apres.back(), Etude::CommentaireEval(revus[c].ApresPourLesBlancs()));
            EXPECT_TRUE(std::equal(lu.nags.begin(), lu.nags.end(), ecrit.nags.begin()));
            EXPECT_TRUE(
                std::equal(lu.variantes.begin(), lu.variantes.end(), ecrit.variantes.begin()));
            const bool propose =
                revus[c].marque != Etude::Marque::Aucune &&
                std::none_of(lu.variantes.begin(), lu.variantes.end(), [&](const auto& v) {
                    return v.coups.front().texte == revus[c].meilleur;
                });
            EXPECT_EQ(ecrit.variantes.size(), lu.variantes.size() + (propose ? 1 : 0));
        }
        // Each side that moved has its accuracy; the position without a move has none.
        for (const char* camp : {"blancs", "noirs"}) {
            const auto& precision = json[k]["bilan"][camp]["precision"];
            if (revus.empty()) {
                EXPECT_TRUE(precision.is_null());
            } else {
                ASSERT_TRUE(precision.is_number());
                EXPECT_GT(precision.get<double>(), 0.0);
                EXPECT_LE(precision.get<double>(), 100.0);
            }
        }
    }
}

TEST(AnalysePartie, RefusClairDesMauvaisesEntrees) {
    const std::string usage = "Usage : quadrelle analyse partie FICHIER.pdn "
                              "[--noeuds N | --temps MS | --profondeur N] [--partie N] "
                              "[--pdn SORTIE.pdn]";
    const std::string gaffe = Fixture("pdn/gaffe.pdn");
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "partie"}, usage},
        {{"analyse", "partie", gaffe, "--temps"}, usage},
        {{"analyse", "partie", gaffe, "--temps", "5", "--profondeur", "3"}, usage},
        {{"analyse", "partie", gaffe, "--niveau", "3"}, usage},
        {{"analyse", "partie", gaffe, "--temps", "0"},
         "Le temps doit être un nombre entier de 1 à 600000, pas « 0 »."},
        {{"analyse", "partie", gaffe, "--noeuds", "5", "--temps", "5"}, usage},
        {{"analyse", "partie", gaffe, "--pdn"}, usage},
        {{"analyse", "partie", gaffe, "--noeuds", "0"},
         "Le nombre de nœuds doit être un nombre entier de 1 à 1000000000, pas « 0 »."},
        {{"analyse", "partie", gaffe, "--profondeur", "2", "--pdn", "/"},
         "Impossible d'écrire « / » : Ce n'est pas un fichier"},
        {{"analyse", "partie", gaffe, "--partie", "deux"},
         "Le numéro de la partie doit être un nombre entier de 1 à 1000000, pas « deux »."},
        {{"analyse", "partie", gaffe, "--partie", "2"},
         "« " + gaffe + " » ne contient que 1 partie(s), pas de partie 2."},
        {{"analyse", "partie", "absente.pdn"},
         "Impossible de lire « absente.pdn » : Fichier introuvable"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

} // namespace
