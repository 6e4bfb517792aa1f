#include "game/input/souris.h"
#include "game/jeu_fichiers.h"

#include <filesystem>

namespace {

using Sauvegarde = JeuFichiers;

std::vector<std::string> LignesDuFichier(const std::string& octets) {
    std::vector<std::string> lignes;
    for (std::size_t debut = 0; debut < octets.size();) {
        const std::size_t fin = octets.find("\r\n", debut);
        if (fin == std::string::npos) break;
        lignes.push_back(octets.substr(debut, fin - debut));
        debut = fin + 2;
    }
    return lignes;
}

// A new game (white, level 1) saved at once, with the dialog as it is first shown.
TEST_F(Sauvegarde, LeFichierDUneNouvellePartie) {
    const std::string chemin = dossier / "Partie1.dam";
    SauverSous(chemin);
    ASSERT_EQ(plateforme.dialogues.size(), 1u);
    const TDialogueFichier& dialogue = plateforme.dialogues[0];
    EXPECT_TRUE(dialogue.Sauvegarde);
    EXPECT_EQ(dialogue.Filter, "Parties de dames (*.dam)");
    EXPECT_EQ(dialogue.DefaultExt, "dam");
    EXPECT_EQ(dialogue.FileName, "Partie1");

    const std::string octets = LireOctets(chemin);
    const auto lignes = LignesDuFichier(octets);
    ASSERT_EQ(lignes.size(), 107u);
    EXPECT_EQ(std::count(octets.begin(), octets.end(), '\n'), 107) << "every line ends in CR LF";
    const std::pair<int, std::string> attendues[] = {
        {1, "Fichier de sauvegarde"},
        {2, "Quadrelle v.2 \xA9 Tarvel "},
        {3, "255"},   // square 0
        {4, "2"},     // square 1
        {64, "1"},    // square 61
        {102, "255"}, // square 99
        {103, "C'est \xE0 vous de jouer..."},
        {104, "0"},
        {105, "0"},
        {106, "COULEURINVERSE=false"},
        {107, "niveau=1"},
    };
    for (const auto& [numero, texte] : attendues) EXPECT_EQ(lignes[numero - 1], texte) << numero;

    EXPECT_EQ(jeu.NomFichier, chemin);
    EXPECT_EQ(jeu.Caption, "Quadrelle [Partie1.dam]");
    EXPECT_FALSE(jeu.PartieModifiee);
    EXPECT_FALSE(jeu.MenuSauvegarder.Enabled);

    // The dialog proposes the file last chosen in it.
    SauverSous(dossier / "Partie2.dam");
    EXPECT_EQ(plateforme.dialogues.back().FileName, chemin);
}

// Only the player's turn can be saved: never in the middle of the computer's move.
TEST_F(Sauvegarde, HorsDuTourDuJoueurRien) {
    plateforme.messages.push_back([this] { SauverSous(dossier / "pendant.dam"); });
    jeu.TourOrdinateur();
    ASSERT_EQ(plateforme.boites.size(), 1u);
    EXPECT_EQ(plateforme.boites[0].type, TypeBoite::Information);
    EXPECT_EQ(plateforme.boites[0].texte,
              "Vous pouvez sauvegarder la partie uniquement lorsque c'est à vous de jouer.");
    EXPECT_TRUE(plateforme.dialogues.empty());
    EXPECT_EQ(dossier.Contenu(), "");
    EXPECT_TRUE(jeu.TourJoueur) << "the computer's move went on";
}

// A piece in the player's hand still belongs on its square: saving in the middle of a drag
// writes it there, and leaves the drag in the window as it was.
TEST_F(Sauvegarde, UnePieceEnMainEstSauveeSurSaCase) {
    const std::string chemin = dossier / "partie.dam";
    SauverSous(chemin);
    ASSERT_EQ(GlisserPiece(jeu, 61, 52), Glisse::Jouee);
    jeu.ImageDessinMouseMove(2 * jeu.TailleCase + 5, 7 * jeu.TailleCase + 5);
    ASSERT_TRUE(jeu.ImagePionB.Visible);
    jeu.ImagePionBMouseDown(jeu.ImagePionB, 10, 10);
    ASSERT_TRUE(jeu.EnGlissement);
    ASSERT_EQ(jeu.Plateau[72], CaseQuittee);
    TPlateau avant = jeu.Plateau;
    avant[72] = PionJoueur;

    jeu.Cliquer(jeu.MenuSauvegarder);
    EXPECT_EQ(Relue(chemin).Plateau, avant);
    EXPECT_TRUE(jeu.EnGlissement);
    EXPECT_EQ(jeu.Plateau[72], CaseQuittee);
    jeu.ImagePionBMouseUp(jeu.ImagePionB);
    EXPECT_EQ(jeu.Plateau, avant) << "put back where it was pressed";
}

// Whatever name is typed, the file saved ends in ".dam", so that opening accepts it.
TEST_F(Sauvegarde, LeNomEnregistreFinitToujoursParDam) {
    const std::pair<std::string, std::string> noms[] = {
        {"partie.v2", "partie.v2.dam"},
        {"partie", "partie.dam"},
        {"partie.dam", "partie.dam"},
        {"PARTIE.DAM", "PARTIE.DAM"},
        {"partie.Dam", "partie.Dam"},
        {"partie.dam.txt", "partie.dam.txt.dam"},
    };
    for (const auto& [tape, ecrit] : noms) {
        SCOPED_TRACE(tape);
        SauverSous(dossier / tape);
        EXPECT_EQ(jeu.NomFichier, dossier / ecrit);
        EXPECT_TRUE(std::filesystem::exists(dossier / ecrit));
        plateforme.boites.clear();
        Ouvrir(dossier / ecrit);
        EXPECT_TRUE(plateforme.boites.empty()) << "the file saved opens again";
    }
    EXPECT_FALSE(std::filesystem::exists(dossier / "partie.v2"));
}

// "Sauve&garder..." has nothing new to write right after an open; once the computer has
// moved it writes the game again to the same file, without a dialog.
TEST_F(Sauvegarde, SauvegarderReecritLeFichierOuvertSansDialogue) {
    const std::string chemin = dossier / "partie.dam";
    EcrireLignes(chemin, Lignes("depart.dam"));
    Ouvrir(chemin);
    EXPECT_FALSE(jeu.MenuSauvegarder.Enabled);
    ASSERT_EQ(GlisserPiece(jeu, 61, 52), Glisse::Jouee);
    ASSERT_TRUE(jeu.TourJoueur);
    EXPECT_TRUE(jeu.MenuSauvegarder.Enabled);
    EXPECT_TRUE(jeu.PartieModifiee);

    jeu.Cliquer(jeu.MenuSauvegarder);
    EXPECT_EQ(plateforme.dialogues.size(), 1u) << "only the open dialog";
    EXPECT_TRUE(plateforme.boites.empty());
    EXPECT_EQ(Relue(chemin), jeu.PartieEnCours());
    EXPECT_NE(Relue(chemin).Plateau, Relue(Fixture("depart.dam")).Plateau);
    EXPECT_FALSE(jeu.PartieModifiee);
    EXPECT_FALSE(jeu.MenuSauvegarder.Enabled);
    EXPECT_EQ(jeu.Caption, "Quadrelle [partie.dam]");
}

// The review shows the position before the computer's last move, with the piles counted
// for it: that is what "Sauvegarder sous...", the one save left during the review, writes.
TEST_F(Sauvegarde, SauvegarderSousPendantLaRevueEcritLaPositionMontree) {
    // The computer's man on 45 takes the player's man on 54.
    Dessiner(R"(
        -.-.-.-.-.
        .-.-.-.-.-
        -.-x-.-.-.
        .-.-.-.-.-
        -.-.-x-.-.
        .-.-.-.-.-
        -o-.-o-.-.
        .-.-.-.-.-
        -.-.-.-.-.
        .-.-.-.-.-
    )");
    jeu.TasJoueur = 18;
    jeu.TasOrdi = 18;
    jeu.DebutTourJoueur();
    ASSERT_EQ(GlisserPiece(jeu, 65, 54), Glisse::Jouee);
    ASSERT_TRUE(jeu.TourJoueur);
    ASSERT_EQ(jeu.TasJoueur, 19);
    const TPlateau apres = jeu.Plateau;
    jeu.Cliquer(jeu.MenuRevoir);
    ASSERT_EQ(jeu.MenuRevoir.Caption, "&Retour au jeu");
    SauverSous(dossier / "revue.dam");
    const PartieSauvegardee sauvee = Relue(dossier / "revue.dam");
    EXPECT_EQ(sauvee.Plateau, jeu.PlateauAvant);
    EXPECT_EQ(sauvee.Plateau[54], PionJoueur) << "the man the computer then took";
    EXPECT_EQ(sauvee.TasJoueur, 18);
    EXPECT_EQ(sauvee.TasOrdi, 18);
    EXPECT_FALSE(jeu.MenuSauvegarder.Enabled) << "still in the review";

    // Back in the game, its own position returns, and saving again writes it.
    jeu.Cliquer(jeu.MenuRevoir);
    EXPECT_EQ(jeu.Plateau, apres);
    EXPECT_TRUE(jeu.MenuSauvegarder.Enabled);
    jeu.Cliquer(jeu.MenuSauvegarder);
    EXPECT_EQ(Relue(dossier / "revue.dam").Plateau, apres);
    EXPECT_EQ(Relue(dossier / "revue.dam").TasJoueur, 19);
}

// A save that fails leaves the file that was there and the game as they were: same file,
// still unsaved, and the player is told why.
TEST_F(Sauvegarde, UnEchecLaisseLaPartieEtLeFichierPrecedent) {
    const std::string ferme = dossier / "ferme";
    std::filesystem::create_directory(ferme);
    const std::string chemin = ferme + "/partie.dam";
    SauverSous(chemin);
    ASSERT_EQ(GlisserPiece(jeu, 61, 52), Glisse::Jouee);
    const std::string precedent = LireOctets(chemin);
    std::filesystem::permissions(
        ferme, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string echec = "Impossible d'enregistrer la partie dans « ";
    struct Cas {
        TMenuItem* article;
        std::string fichier; // chosen in the dialog, if one opens
        std::string erreur;
    } cas[] = {
        {&jeu.MenuSauvegarder, "", echec + chemin + " » :\nAccès au fichier refusé"},
        {&jeu.MenuSauvegardersous,
         ferme + "/autre.dam",
         echec + ferme + "/autre.dam » :\nAccès au fichier refusé"},
        {&jeu.MenuSauvegardersous,
         dossier / "absent/partie.dam",
         echec + dossier / "absent/partie.dam" + " » :\nDossier introuvable"},
    };
    const SansPassePartout permissions;
    ASSERT_TRUE(permissions.PermissionsAppliquees());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.erreur);
        plateforme.boites.clear();
        plateforme.fichiers = {c.fichier};
        jeu.Cliquer(*c.article);
        ASSERT_EQ(plateforme.boites.size(), 1u);
        EXPECT_EQ(plateforme.boites[0].type, TypeBoite::Erreur);
        EXPECT_EQ(plateforme.boites[0].texte, c.erreur);
        EXPECT_EQ(jeu.NomFichier, chemin);
        EXPECT_EQ(jeu.Caption, "Quadrelle [partie.dam]");
        EXPECT_TRUE(jeu.PartieModifiee);
        EXPECT_TRUE(jeu.MenuSauvegarder.Enabled);
    }
    EXPECT_EQ(LireOctets(chemin), precedent);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ferme), {}), 1);
}

} // namespace
