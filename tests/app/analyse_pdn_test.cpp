#include "rules/notation.h"
#include "rules/pdn.h"
#include "support/commande.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Every game of the file: its plies, its final position, its result, its first move refused.
TEST(AnalysePdn, RejoueChaquePartieDuFichier) {
    const auto json = AnalyserJson({"pdn", Fixture("pdn/plusieurs.pdn")});
    ASSERT_EQ(json.size(), 4u);
    EXPECT_EQ(json[0]["demi_coups"], 4);
    EXPECT_EQ(json[0]["fen"],
              "W:W28,31,32,33,34,35,36,37,39,40,41,42,43,44,45,46,47,48,49,50:"
              "B1,2,3,4,5,6,7,8,9,10,11,13,14,15,16,17,18,19,20,23");
    EXPECT_EQ(json[0]["resultat"], "2-0");
    EXPECT_TRUE(json[0]["refus"].is_null());

    EXPECT_EQ(json[1]["demi_coups"], 5);
    EXPECT_EQ(json[1]["refus"],
              nlohmann::json({{"numero", 3},
                              {"texte", "23x32"},
                              {"raison",
                               "Coup 3 des Noirs : « 23x32 » n'est pas un coup permis "
                               "dans cette position."}}));
    EXPECT_EQ(json[2]["demi_coups"], 7);
    EXPECT_EQ(json[2]["resultat"], "0-2");

    EXPECT_EQ(json[3]["demi_coups"], 0);
    EXPECT_TRUE(json[3]["fen"].is_null());
    EXPECT_TRUE(json[3]["resultat"].is_null());
    EXPECT_EQ(json[3]["refus"]["raison"], "Étiquette FEN, pièces noires : 21 pièces, 20 au plus.");
}

// The games exported read back as the same games, and are exported again to the same bytes.
TEST(AnalysePdn, ExporteCeQuiSeRelit) {
    DossierTemporaire dossier;
    for (const char* nom : {"schwarzman_chizhov_2007.pdn", "classique_fen.pdn", "plusieurs.pdn"}) {
        SCOPED_TRACE(nom);
        const std::string premiere = dossier / "premiere.pdn", seconde = dossier / "seconde.pdn";
        const auto lu =
            AnalyserJson({"pdn", Fixture(std::string("pdn/") + nom), "--exporter", premiere});
        const auto relu = AnalyserJson({"pdn", premiere, "--exporter", seconde});
        EXPECT_EQ(LireOctets(seconde), LireOctets(premiere));
        // Each game up to its first move refused; one whose start cannot be read is left out.
        nlohmann::json attendu = nlohmann::json::array();
        for (const auto& partie : lu) {
            if (partie["fen"].is_null()) continue;
            attendu.push_back(partie);
            attendu.back()["refus"] = nullptr;
        }
        EXPECT_EQ(relu, attendu);
    }
}

// A file of games whose captures would take minutes to check is refused at the game where
// the effort the games share runs out, naming it.
TEST(AnalysePdn, TropDeCalculPourUnFichier) {
    const std::string partie = "[FEN \"W:WK6,K45:B7,8,9,10,11,13,18,19,20,21,22,29,30,31,32,33,"
                               "41,42,43,44\"]\n1. 6x50 *\n";
    Dames::Effort uneSeule(Dames::EffortDeLecture);
    const auto lue = Dames::LirePdn(partie);
    ASSERT_TRUE(std::holds_alternative<Dames::PartieRejouee>(
        Dames::Rejouer(std::get<std::vector<Dames::PartiePdn>>(lue).front(), uneSeule)));
    const std::uint64_t parPartie = Dames::EffortDeLecture - uneSeule.Restants();
    const std::uint64_t derniere = Dames::EffortDeLecture / parPartie + 1;

    DossierTemporaire dossier;
    const std::string fichier = dossier / "dames.pdn";
    std::string parties;
    for (std::uint64_t k = 0; k < 2 * derniere; ++k) parties += partie;
    EcrireOctets(fichier, parties);
    VerifierRefus({"analyse", "pdn", fichier},
                  "Impossible de lire « " + fichier + " » : Partie " + std::to_string(derniere) +
                      " : Coup 1 des Blancs : « 6x50 » : les prises de ce texte demandent trop "
                      "de calcul (10\u00A0000\u00A0000 étapes au plus) ; la lecture s'arrête là.");
}

TEST(AnalysePdn, RefusClairs) {
    DossierTemporaire dossier;
    const std::string usage = "Usage : quadrelle analyse pdn FICHIER.pdn [--exporter SORTIE.pdn]";
    const std::string binaire = dossier / "binaire.pdn";
    EcrireOctets(binaire, std::string("[Event \"a\"]\0", 12));
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "pdn"}, usage},
        {{"analyse", "pdn", Fixture("pdn/plusieurs.pdn"), "--exporter"}, usage},
        {{"analyse", "pdn", Fixture("pdn/plusieurs.pdn"), "--sortie", "x.pdn"}, usage},
        {{"analyse", "pdn", dossier / "absent.pdn"},
         "Impossible de lire « " + dossier / "absent.pdn" + " » : Fichier introuvable"},
        {{"analyse", "pdn", dossier.chemin.string()},
         "Impossible de lire « " + dossier.chemin.string() + " » : Ce n'est pas un fichier"},
        {{"analyse", "pdn", binaire},
         "Impossible de lire « " + binaire +
             " » : Ligne 1 : l'octet 0x00 n'a pas sa place dans un texte ; ce n'est pas du PDN."},
        {{"analyse", "pdn", Fixture("pdn/plusieurs.pdn"), "--exporter", dossier.chemin.string()},
         "Impossible d'écrire « " + dossier.chemin.string() + " » : Ce n'est pas un fichier"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

} // namespace
