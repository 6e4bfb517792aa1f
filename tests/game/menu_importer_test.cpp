#include "game/board/passerelle.h"
#include "game/input/souris.h"
#include "game/jeu_fichiers.h"
#include "rules/fen.h"
#include "rules/outils.h"
#include "support/coups_legaux.h"
#include "support/tour_joueur.h"

#include <filesystem>

namespace {

// Everything an import replaces, read as texts: a refused one must leave each as it was.
std::vector<std::string> Releve(const TFeuilleDamier& jeu) {
    std::string feuille = Dames::EcrireFen(jeu.Feuille.Actuelle);
    for (const TLigneFeuille& l : LignesFeuille(jeu.Feuille))
        feuille += " " + std::to_string(l.Numero) + ". " + l.Blancs + " " + l.Noirs;
    return {std::string(jeu.Plateau.begin(), jeu.Plateau.end()),
            feuille,
            jeu.Caption,
            jeu.NomFichier,
            std::to_string(jeu.TasJoueur) + "/" + std::to_string(jeu.TasOrdi),
            std::to_string(jeu.PartieModifiee),
            std::to_string(jeu.NumeroPartie),
            std::to_string(jeu.CouleurInverse) + "/" + std::to_string(jeu.Niveau),
            std::to_string(jeu.Historique.Tours.size()),
            jeu.PanelMessage.Caption};
}

// A game in progress, white at level 2, one turn played, its record shown beside the board.
class Importation : public JeuFichiers {
protected:
    Importation() {
        jeu.Cocher(jeu.Menuniveau2);
        jeu.DebutPartie();
        jeu.Cliquer(jeu.MenuFeuilleMatch);
        const std::vector<Coup> coups = CoupsLegaux(jeu.Plateau);
        GlisserPiece(jeu, coups.front().first, coups.front().second);
        plateforme.sons.clear();
    }

    void Importer(const std::string& chemin) {
        plateforme.fichiers = {chemin};
        jeu.Cliquer(jeu.MenuImporter);
    }
    void Coller(const std::string& texte) {
        plateforme.pressePapiers = texte;
        jeu.Cliquer(jeu.MenuColler);
    }

    void JouerUnTour() { ASSERT_TRUE(JouerPremierCoup(jeu)); }
};

// The game of the file replayed to its end goes on in the window: the player has White, who
// is to move; the level stays the player's though the game names the computer at level 3;
// the record holds the moves imported, Black's first, and goes on with the next ones.
TEST_F(Importation, UnePartieDUnFichierSePoursuitAvecSaFeuille) {
    ASSERT_EQ(jeu.Niveau, 2);
    jeu.PartieModifiee = false;
    Importer(Fixture("pdn/classique_fen.pdn"));
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{});
    EXPECT_EQ(plateforme.dialogues.back().Filter, "Parties PDN (*.pdn);;Tous les fichiers (*)");
    EXPECT_EQ(jeu.Plateau, Dames::PlateauDeLaPosition(Fen("W:W21,28,37,38,K42:B12,18,K35"), false));
    EXPECT_FALSE(jeu.CouleurInverse);
    EXPECT_EQ(jeu.TasJoueur, 14);
    EXPECT_EQ(jeu.TasOrdi, 16);
    EXPECT_EQ(jeu.Niveau, 2);
    EXPECT_TRUE(jeu.Menuniveau2.Checked);
    EXPECT_EQ(jeu.Caption, "Quadrelle [classique_fen.pdn]");
    EXPECT_EQ(jeu.NomFichier, "");
    EXPECT_FALSE(jeu.MenuSauvegarder.Enabled);
    EXPECT_TRUE(jeu.PartieModifiee);
    EXPECT_TRUE(jeu.TourJoueur);
    EXPECT_EQ(jeu.PanelMessage.Caption, "C'est à vous de jouer...");
    // The turns before the import belong to another game.
    EXPECT_FALSE(jeu.PeutAnnuler());
    EXPECT_EQ(jeu.Historique.Tours.size(), 1u);

    EXPECT_EQ(jeu.Feuille.Depart, Fen("B:W28,32,37,38,43,K48:BK1,12,13,17,19,24"));
    ASSERT_TRUE(plateforme.feuilleMatch.has_value());
    const std::vector<TLigneFeuille> importees = {{1, "...", "17-21"},
                                                  {2, "43-39", "19-23"},
                                                  {3, "28x30", "1-7"},
                                                  {4, "48-42", "21-27"},
                                                  {5, "32x21", "13-18"},
                                                  {6, "39-33", "7-2"},
                                                  {7, "33-28", "2x35"}};
    EXPECT_EQ(*plateforme.feuilleMatch, importees);

    JouerUnTour();
    ASSERT_TRUE(jeu.TourJoueur);
    EXPECT_EQ(jeu.Feuille.Coups.size(), 15u);
    ASSERT_EQ(plateforme.feuilleMatch->size(), 8u);
    EXPECT_EQ(std::vector<TLigneFeuille>(plateforme.feuilleMatch->begin(),
                                         plateforme.feuilleMatch->begin() + 7),
              importees);
    EXPECT_EQ(plateforme.feuilleMatch->back().Numero, 8);
    EXPECT_FALSE(plateforme.feuilleMatch->back().Noirs.empty());
    EXPECT_TRUE(jeu.PeutAnnuler());
}

// From the clipboard, a FEN or a PDN game: the player takes the side to move, and has the
// board turned when that side is Black, as when the player chooses Black.
TEST_F(Importation, LePressePapiersDonneUnePositionOuUnePartie) {
    struct Cas {
        const char* quoi;
        std::string texte;
        const char* finale;
        int coups;
    } cas[] = {
        {"a FEN, White to move", "W:W31,K46:B5,10", "W:W31,K46:B5,10", 0},
        {"a FEN, Black to move, ranges and blanks", " B:B1-3:WK44 \n", "B:WK44:B1,2,3", 0},
        {"a PDN game",
         "[White \"A\"]\n1. 32-28 19-23 2. 28x19 14x23 3. 37-32 *\n",
         "B:W31,33,34,35,36,38,39,40,41,42,43,44,45,46,47,48,49,50,32:B1,2,3,4,5,6,7,8,9,10,"
         "11,12,13,15,16,17,18,20,23",
         5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        plateforme.boites.clear();
        jeu.PartieModifiee = false;
        Coller(c.texte);
        EXPECT_EQ(TextesBoites(), std::vector<std::string>{});
        const Dames::Position finale = Fen(c.finale);
        const bool noirs = finale.trait == Dames::Camp::Noir;
        EXPECT_EQ(jeu.CouleurInverse, noirs);
        EXPECT_EQ(jeu.Plateau, Dames::PlateauDeLaPosition(finale, noirs));
        EXPECT_EQ(jeu.Feuille.Actuelle, finale);
        EXPECT_EQ(jeu.Feuille.Coups.size(), static_cast<std::size_t>(c.coups));
        EXPECT_EQ(jeu.Caption, "Quadrelle");
        EXPECT_TRUE(jeu.PartieModifiee);
        EXPECT_TRUE(jeu.TourJoueur);
    }
}

// A file of several games offers them in a list; the one chosen is played on, and cancelling
// the list, or choosing a game that cannot be replayed, leaves the game as it was.
TEST_F(Importation, UnePartieChoisieParmiPlusieurs) {
    const std::string plusieurs = Fixture("pdn/plusieurs.pdn");
    const std::vector<std::string> titres = {"1. Blanc – Noir, Quatre parties, 2-0",
                                             "2. ? – ?, Un coup de trop, *",
                                             "3. ? – ?, ?, 0-2",
                                             "4. ? – ?, ?, *"};
    jeu.PartieModifiee = false;
    const auto avant = Releve(jeu);
    plateforme.choix = {std::nullopt};
    Importer(plusieurs);
    EXPECT_EQ(plateforme.listes, std::vector<std::vector<std::string>>{titres});
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{});
    EXPECT_EQ(Releve(jeu), avant);

    plateforme.choix = {1};
    Importer(plusieurs);
    EXPECT_EQ(TextesBoites(),
              std::vector<std::string>{"Impossible d'importer « " + plusieurs +
                                       " » :\nPartie 2 : Coup 3 des Noirs : « 23x32 » n'est pas "
                                       "un coup permis dans cette position."});
    EXPECT_EQ(Releve(jeu), avant);

    plateforme.boites.clear();
    plateforme.choix = {2};
    Importer(plusieurs);
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{});
    const Dames::Position finale =
        Fen("B:W31,32,34,35,36,37,38,39,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,11,"
            "12,13,14,15,16,19,22,29");
    EXPECT_TRUE(jeu.CouleurInverse);
    EXPECT_EQ(jeu.Plateau, Dames::PlateauDeLaPosition(finale, true));
    EXPECT_EQ(jeu.Feuille.Coups.size(), 7u);
    EXPECT_EQ(jeu.Caption, "Quadrelle [plusieurs.pdn]");
}

// Whatever is wrong with the text, the player is told what and where, and the game in
// progress goes on untouched: board, record, caption, piles, counters.
TEST_F(Importation, CeQuiEstRefuseLaissePartieIntacte) {
    const std::string gros = dossier / "gros.pdn";
    std::filesystem::resize_file((EcrireOctets(gros, "[Event \"x\"]\n"), gros), 50u << 20);
    EcrireOctets(dossier / "binaire.pdn", std::string("1. 32-28\0\x01\x02", 11));
    EcrireOctets(dossier / "illegal.pdn", "1. 32-28 19-23 2. 28-22 *\n");
    const std::string dossierTexte = dossier.chemin.string();
    struct Cas {
        const char* quoi;
        std::optional<std::string> fichier; // else the clipboard's text
        std::string texte;
        std::string message;
    } cas[] = {
        {"an illegal move",
         dossier / "illegal.pdn",
         "",
         "Impossible d'importer « " + (dossier / "illegal.pdn") +
             " » :\nCoup 2 des Blancs : « 28-22 » n'est pas un coup permis dans cette position."},
        {"a file of 50 MB",
         gros,
         "",
         "Impossible d'importer « " + gros +
             " » :\nLe fichier fait 50,0 Mo (52\u00A0428\u00A0800 octets) : des parties PDN en "
             "font bien moins (4 Mo au plus, soit 4\u00A0194\u00A0304 octets)."},
        {"binary bytes",
         dossier / "binaire.pdn",
         "",
         "Impossible d'importer « " + (dossier / "binaire.pdn") +
             " » :\nLigne 1 : l'octet 0x00 n'a pas sa place dans un texte ; ce n'est pas du PDN."},
        {"a folder",
         dossierTexte,
         "",
         "Impossible d'importer « " + dossierTexte + " » :\nCe n'est pas un fichier"},
        {"a square out of 1-50",
         std::nullopt,
         "W:W31,51:B1",
         "Impossible d'importer le contenu du presse-papiers :\nFEN, pièces blanches : la case "
         "51 n'existe pas (de 1 à 50)."},
        {"a man on its crowning row",
         std::nullopt,
         "B:W3:B1",
         "Impossible d'importer le contenu du presse-papiers :\nFEN, pièces blanches : le pion "
         "de la case 3 est déjà sur la rangée où il devient dame."},
        {"more than twenty pieces",
         std::nullopt,
         "W:W21-50:B1-20",
         "Impossible d'importer le contenu du presse-papiers :\nFEN, pièces blanches : 30 "
         "pièces, 20 au plus."},
        {"an illegal move pasted",
         std::nullopt,
         "1. 32-28 19-23 2. 28-22",
         "Impossible d'importer le contenu du presse-papiers :\nCoup 2 des Blancs : « 28-22 » "
         "n'est pas un coup permis dans cette position."},
        {"an empty clipboard",
         std::nullopt,
         "",
         "Impossible d'importer le contenu du presse-papiers :\nLe texte est vide : ni position "
         "FEN ni partie PDN."},
    };
    jeu.PartieModifiee = false;
    const auto avant = Releve(jeu);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        plateforme.boites.clear();
        if (c.fichier) Importer(*c.fichier);
        else Coller(c.texte);
        const std::vector<std::string> textes = TextesBoites();
        ASSERT_EQ(textes.size(), 1u);
        EXPECT_EQ(textes[0], c.message);
        EXPECT_EQ(plateforme.boites[0].type, TypeBoite::Erreur);
        EXPECT_EQ(Releve(jeu), avant);
    }
}

// An unsaved game is asked about only once what is read can be played: a refused file or
// paste tells its reason without asking; a good one asks, and "Non" keeps the game, unsaved.
TEST_F(Importation, LaPartieNonSauvegardeeEstDemandeeApresLaLecture) {
    EcrireOctets(dossier / "bonne.pdn", "1. 32-28 19-23 *\n");
    EcrireOctets(dossier / "illegale.pdn", "1. 32-28 19-23 2. 28-22 *\n");
    const std::string question =
        "La partie en cours n'a pas été sauvegardée.\n\nVoulez-vous continuer sans sauvegarder ?";
    struct Cas {
        const char* quoi;
        std::optional<std::string> fichier; // else the clipboard's text
        std::string texte;
        std::string vue;
    } cas[] = {
        {"a bad FEN pasted",
         std::nullopt,
         "W:W31,51:B1",
         "Impossible d'importer le contenu du presse-papiers :\nFEN, pièces blanches : la case "
         "51 n'existe pas (de 1 à 50)."},
        {"an illegal move in a file",
         dossier / "illegale.pdn",
         "",
         "Impossible d'importer « " + (dossier / "illegale.pdn") +
             " » :\nCoup 2 des Blancs : « 28-22 » n'est pas un coup permis dans cette position."},
        {"a good FEN pasted", std::nullopt, "W:W31:B1", question},
        {"a good file", dossier / "bonne.pdn", "", question},
    };
    ASSERT_TRUE(jeu.PartieModifiee);
    const auto avant = Releve(jeu);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        plateforme.boites.clear();
        plateforme.reponses = {Reponse::Non};
        if (c.fichier) Importer(*c.fichier);
        else Coller(c.texte);
        EXPECT_EQ(TextesBoites(), std::vector<std::string>{c.vue});
        EXPECT_EQ(Releve(jeu), avant);
    }
    // "Oui" imports; a dialog cancelled asks nothing.
    plateforme.boites.clear();
    plateforme.fichiers = {std::nullopt};
    jeu.Cliquer(jeu.MenuImporter);
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{});
    EXPECT_EQ(Releve(jeu), avant);
    plateforme.reponses = {Reponse::Oui};
    Coller("W:W31:B1");
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{question});
    EXPECT_EQ(jeu.Feuille.Actuelle, Fen("W:W31:B1"));
}

// During the review nothing may replace the game under it.
TEST_F(Importation, PasPendantLaRevue) {
    ASSERT_TRUE(jeu.MenuRevoir.Enabled);
    jeu.Cliquer(jeu.MenuRevoir);
    EXPECT_FALSE(jeu.MenuImporter.Enabled);
    EXPECT_FALSE(jeu.MenuColler.Enabled);
    jeu.Cliquer(jeu.MenuRevoir);
    EXPECT_TRUE(jeu.MenuImporter.Enabled);
    EXPECT_TRUE(jeu.MenuColler.Enabled);
}

} // namespace
