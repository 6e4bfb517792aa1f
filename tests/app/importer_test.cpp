#include "game/savegame/lecture_dam.h"
#include "support/commande.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

nlohmann::json Importer(const std::vector<std::string>& arguments) {
    std::vector<std::string> ligne = {"importer"};
    ligne.insert(ligne.end(), arguments.begin(), arguments.end());
    const auto resultat = LancerQuadrelle(ligne);
    EXPECT_EQ(resultat.statut, 0) << resultat.erreurs;
    EXPECT_EQ(resultat.erreurs, "");
    return nlohmann::json::parse(resultat.sortie, nullptr, false);
}

// The final position of a FEN or of a game becomes a saved game that the game opens with the
// player to move: "analyse fen" reads it back as that position.
TEST(Importer, LaPositionFinaleDevientUnePartie) {
    DossierTemporaire dossier;
    struct Cas {
        std::vector<std::string> source;
        const char* fen;
        bool couleurInverse;
        int niveau;
    } cas[] = {
        {{"B:W31-50:B1-20"},
         "B:W31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:"
         "B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
         true,
         1},
        // The computer of this game played White, and White is to move: the player's side.
        {{Fixture("pdn/classique_fen.pdn")}, "W:W21,28,37,38,K42:B12,18,K35", false, 1},
        {{Fixture("pdn/classique_ouverture.pdn")},
         "W:W31,32,36,38,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,8,9,15,16,17",
         false,
         2},
        {{Fixture("pdn/plusieurs.pdn"), "--partie", "3"},
         "B:W31,32,34,35,36,37,38,39,41,42,43,44,45,46,47,48,49,50:"
         "B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,19,22,29",
         true,
         1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source.front());
        const std::string sortie = dossier / "importee";
        std::vector<std::string> arguments = {c.source.front(), sortie};
        arguments.insert(arguments.end(), c.source.begin() + 1, c.source.end());
        const auto json = Importer(arguments);
        EXPECT_EQ(json["fichier"], sortie + ".dam");
        EXPECT_EQ(json["couleur_inverse"], c.couleurInverse);
        EXPECT_EQ(json["niveau"], c.niveau);
        const auto fen = LancerQuadrelle({"analyse", "fen", sortie + ".dam"});
        EXPECT_EQ(fen.sortie, std::string(c.fen) + "\n") << fen.erreurs;
    }
}

TEST(Importer, RefusClairs) {
    DossierTemporaire dossier;
    const std::string sortie = dossier / "sortie.dam";
    const std::string usage = "Usage : quadrelle importer FEN|FICHIER.pdn SORTIE.dam [--partie N]";
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"importer"}, usage},
        {{"importer", "W:W31-50:B1-20"}, usage},
        {{"importer", "W:W31-50:B1-20", sortie, "--partie"}, usage},
        {{"importer", "W:W21-41:B1-10", sortie},
         "Impossible de lire « W:W21-41:B1-10 » : FEN, pièces blanches : 21 pièces, 20 au plus."},
        {{"importer", "W:W3,31:B20", sortie},
         "Impossible de lire « W:W3,31:B20 » : FEN, pièces blanches : le pion de la case 3 est "
         "déjà sur la rangée où il devient dame."},
        {{"importer", Fixture("pdn/plusieurs.pdn"), sortie, "--partie", "2"},
         "Impossible d'importer « " + Fixture("pdn/plusieurs.pdn") +
             " » : Coup 3 des Noirs : « 23x32 » n'est pas un coup permis dans cette position."},
        {{"importer", Fixture("pdn/plusieurs.pdn"), sortie, "--partie", "5"},
         "« " + Fixture("pdn/plusieurs.pdn") + " » ne contient que 4 partie(s), pas de partie 5."},
        {{"importer", Fixture("pdn/plusieurs.pdn"), sortie, "--partie", "0"},
         "Le numéro de la partie doit être un nombre entier de 1 à 1000000, pas « 0 »."},
        {{"importer", dossier.chemin.string(), sortie},
         "Impossible de lire « " + dossier.chemin.string() + " » : Ce n'est pas un fichier"},
        {{"importer", "W:W31-50:B1-20", dossier.chemin.string()},
         "Impossible d'écrire « " + dossier.chemin.string() + " » : Ce n'est pas un fichier"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
    EXPECT_FALSE(std::filesystem::exists(sortie));
}

} // namespace
