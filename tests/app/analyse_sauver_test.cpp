#include "game/savegame/lecture_dam.h"
#include "support/commande.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

std::vector<int> Cases(const std::string& chemin) {
    const ResultatLecture lue = LireFichierPartie(chemin);
    EXPECT_TRUE(std::holds_alternative<PartieSauvegardee>(lue)) << chemin;
    if (!std::holds_alternative<PartieSauvegardee>(lue)) return {};
    const TPlateau& plateau = std::get<PartieSauvegardee>(lue).Plateau;
    return {plateau.begin(), plateau.end()};
}

// A game opened and saved as it is gives back its own file, byte for byte.
TEST(AnalyseSauver, EnregistreLaPartieOuverte) {
    DossierTemporaire dossier;
    for (const char* nom : {"milieu.dam", "depart.dam", "dame_contre_pion.dam"}) {
        SCOPED_TRACE(nom);
        const std::string sortie = dossier / nom;
        const auto json = AnalyserJson({"sauver", Fixture(nom), sortie});
        EXPECT_EQ(LireOctets(sortie), LireOctets(Fixture(nom)));
        EXPECT_EQ(json["plateau"].get<std::vector<int>>(), Cases(Fixture(nom)));
        EXPECT_TRUE(json["fin"].is_null());
    }
    // The older layout comes out in the current one.
    const auto json = AnalyserJson({"sauver", Fixture("ancienne.dam"), dossier / "a.dam"});
    EXPECT_EQ(LireOctets(dossier / "a.dam").substr(0, 23), "Fichier de sauvegarde\r\n");
    EXPECT_EQ(json["plateau"].get<std::vector<int>>(), Cases(Fixture("ancienne.dam")));
    EXPECT_EQ(json["tas_joueur"], 11);
    EXPECT_EQ(json["tas_ordi"], 13);
}

// The player's turn begins on the game before it is saved: a man of the computer on the
// player's back row is a king in the file; a game lost at once is not saved at all.
TEST(AnalyseSauver, LeTourDuJoueurCommenceAvantLaSauvegarde) {
    DossierTemporaire dossier;
    std::string octets = LireOctets(Fixture("milieu.dam"));
    const std::string entree = dossier / "couronne.dam";
    // Line 95 holds square 92, empty in this game.
    std::size_t debut = 0;
    for (int ligne = 1; ligne < 95; ++ligne) debut = octets.find("\r\n", debut) + 2;
    ASSERT_EQ(octets.substr(debut, 3), "0\r\n");
    octets[debut] = '2';
    EcrireOctets(entree, octets);
    const auto json = AnalyserJson({"sauver", entree, dossier / "sortie.dam"});
    EXPECT_EQ(json["plateau"][92], 4);
    EXPECT_EQ(json["tas_ordi"], 1);
    EXPECT_EQ(Cases(dossier / "sortie.dam")[92], 4);

    const auto perdue =
        AnalyserJson({"sauver", Fixture("joueur_bloque.dam"), dossier / "perdue.dam"});
    EXPECT_EQ(perdue["fin"], "perdu");
    EXPECT_FALSE(std::filesystem::exists(dossier / "perdue.dam"));
}

// Whatever goes wrong, the file already at the output is left as it was, and nothing else
// is left beside it.
TEST(AnalyseSauver, UnEchecLaisseLaSortieIntacte) {
    DossierTemporaire dossier;
    const std::string sortie = dossier / "sortie.dam";
    EcrireOctets(sortie, "partie précédente");
    EcrireOctets(dossier / "partie.txt", LireOctets(Fixture("depart.dam")));
    std::filesystem::create_directory(dossier / "dossier.dam");
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "sauver", Fixture("endommagee.dam"), sortie},
         "Impossible d'ouvrir « " + Fixture("endommagee.dam") +
             " » :\nLigne 4 : 'abc' n'est pas une valeur entière correcte"},
        {{"analyse", "sauver", "/pas/de/partie.dam", sortie}, "Fichier introuvable"},
        {{"analyse", "sauver", dossier / "partie.txt", sortie},
         "Sélectionnez un fichier avec extension .DAM"},
        {{"analyse", "sauver", dossier / "dossier.dam", sortie}, "Ce n'est pas un fichier"},
        {{"analyse", "sauver", Fixture("depart.dam"), dossier / "absent/sortie.dam"},
         "Impossible d'enregistrer la partie dans « " + dossier / "absent/sortie.dam" +
             " » :\nDossier introuvable"},
        {{"analyse", "sauver", Fixture("depart.dam"), dossier.chemin.string()},
         "Ce n'est pas un fichier"},
        {{"analyse", "sauver", Fixture("depart.dam")},
         "Usage : quadrelle analyse sauver ENTREE.dam SORTIE.dam"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
    // A disk full in the middle of the writing: the message cannot be written either.
    const auto plein = LancerQuadrelle({"analyse", "sauver", Fixture("depart.dam"), sortie},
                                       {.disquePlein = true});
    EXPECT_EQ(plein.statut, 1);
    EXPECT_EQ(LireOctets(sortie), "partie précédente");
    EXPECT_EQ(dossier.Contenu(), "dossier.dam partie.txt sortie.dam");
}

} // namespace
