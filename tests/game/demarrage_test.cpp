/*
 * Starts a second form on a screenless platform of its own, with a path handed to FormShow after
 * FormCreate, and reads the outcome off the form. A file that loads gives its board, name and
 * caption without a message box; a refused one gives a single error box, no file name and the
 * plain caption.
 */
#include "game/jeu_fichiers.h"

#include <filesystem>

namespace {

// A saved game named at start-up (a double-click in the file manager) is the first game; one
// that cannot be played is refused with its reason, and a new game begins instead.
using Demarrage = JeuFichiers;

TEST_F(Demarrage, LaPartieNommeeEstLaPremiere) {
    const std::string chemin = dossier / "milieu.dam";
    std::filesystem::copy_file(Fixture("milieu.dam"), chemin);
    PlateformeSansEcran autre;
    TFeuilleDamier premier(autre);
    premier.FormCreate();
    premier.FormShow(chemin);
    EXPECT_TRUE(autre.boites.empty());
    // The expected board is read back from the copied file by Relue, so the test holds no board of
    // its own.
    EXPECT_EQ(premier.Plateau, Relue(chemin).Plateau);
    EXPECT_EQ(premier.NomFichier, chemin);
    EXPECT_EQ(premier.Caption, "Quadrelle [milieu.dam]");
    EXPECT_TRUE(premier.TourJoueur);
    EXPECT_FALSE(premier.MenuSauvegarder.Enabled) << "nothing to save before a move";
    EXPECT_FALSE(premier.PartieModifiee);
}

TEST_F(Demarrage, UnFichierRefuseLaisseCommencerUneNouvellePartie) {
    EcrireLignes(dossier / "partie.txt", Lignes("depart.dam"));
    std::filesystem::copy_file(Fixture("endommagee.dam"), dossier / "endommagee.dam");
    std::filesystem::create_directory(dossier / "dossier.dam");
    const std::string echec = "Impossible d'ouvrir « ";
    const struct Cas {
        std::string fichier;
        std::string erreur;
    } cas[] = {
        {dossier / "partie.txt", "Sélectionnez un fichier avec extension .DAM (ex : Partie1.dam)."},
        {dossier / "endommagee.dam",
         echec + dossier / "endommagee.dam" +
             " » :\nLigne 4 : 'abc' n'est pas une valeur entière "
             "correcte"},
        {dossier / "absente.dam", echec + dossier / "absente.dam" + " » :\nFichier introuvable"},
        {dossier / "dossier.dam",
         echec + dossier / "dossier.dam" + " » :\nCe n'est pas un fichier"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        // A new platform and form for each case: the count of one box below would otherwise
        // include the boxes of earlier cases.
        PlateformeSansEcran autre;
        TFeuilleDamier premier(autre);
        premier.FormCreate();
        premier.FormShow(c.fichier);
        // An ASSERT, because boites[0] is read next and must exist.
        ASSERT_EQ(autre.boites.size(), 1u);
        EXPECT_EQ(autre.boites[0].type, TypeBoite::Erreur);
        EXPECT_EQ(autre.boites[0].texte, c.erreur);
        EXPECT_EQ(premier.Plateau, jeu.Plateau) << "the starting position";
        EXPECT_TRUE(premier.NomFichier.empty());
        EXPECT_EQ(premier.Caption, "Quadrelle");
        EXPECT_TRUE(premier.TourJoueur);
    }
}

} // namespace
