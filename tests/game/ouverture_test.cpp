#include "game/input/souris.h"
#include "game/jeu_fichiers.h"

#include <filesystem>

namespace {

using Ouverture = JeuFichiers;

TEST_F(Ouverture, SauverPuisOuvrirRendLaPartieEntiere) {
    Dessiner(R"(
        -.-.-x-X-.
        .-*-.-.-.-
        -x-.-.-*-.
        .-.-.-.-.-
        -.-o-.-.-.
        .-O-.-*-.-
        -.-.-o-.-.
        .-.-.-.-.-
        -.-o-.-.-.
        .-.-.-.-.-
    )");
    jeu.TasJoueur = 15;
    jeu.TasOrdi = 16;
    jeu.CouleurInverse = true;
    jeu.Niveau = 3;
    const std::string chemin = dossier / "partie.dam";
    SauverSous(chemin);

    PlateformeSansEcran autre;
    TFeuilleDamier reprise(autre);
    reprise.DebutPartie();
    autre.fichiers = {chemin};
    reprise.Cliquer(reprise.MenuOuvrir);
    EXPECT_TRUE(autre.boites.empty());
    EXPECT_EQ(reprise.Plateau, jeu.Plateau); // the vacated squares' marks included
    EXPECT_EQ(reprise.TasJoueur, 15);
    EXPECT_EQ(reprise.TasOrdi, 16);
    EXPECT_TRUE(reprise.CouleurInverse);
    EXPECT_EQ(reprise.Niveau, 3);
    EXPECT_TRUE(reprise.Menuniveau3.Checked);
    EXPECT_FALSE(reprise.Menuniveau1.Checked);
    // The player is to move; nothing to review before the computer has moved.
    EXPECT_TRUE(reprise.TourJoueur);
    EXPECT_FALSE(reprise.MenuRevoir.Enabled);
}

// Each file opened with the game in progress on black at level 3.
TEST_F(Ouverture, CeQueDonneLeFichierOuvert) {
    struct Cas {
        std::string nom;
        int ligne; // of depart.dam, changed to texte; 0 for none
        std::string texte;
        bool noirs;
        int niveau;
    } cas[] = {
        {"MAJUSCULES.DAM", 0, "", false, 1}, // the extension in any case
        {"Melange.Dam", 0, "", false, 1},
        {"vrai.dam", 106, "COULEURINVERSE=true", true, 1},
        {"capitales.dam", 106, "COULEURINVERSE=TRUE", false, 1}, // only the exact text
        {"deux_chiffres.dam", 107, "niveau=23", false, 2},       // the 8th character only
        {"expert.dam", 107, "niveau=4", false, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto lignes = Lignes("depart.dam");
        if (c.ligne != 0) lignes[c.ligne - 1] = c.texte;
        const std::string chemin = dossier / c.nom;
        EcrireLignes(chemin, lignes);
        jeu.Cocher(jeu.Menuniveau3);
        jeu.CouleurInverse = !c.noirs;
        Ouvrir(chemin);
        EXPECT_TRUE(plateforme.boites.empty());
        EXPECT_EQ(jeu.Plateau, Relue(Fixture("depart.dam")).Plateau);
        EXPECT_EQ(jeu.CouleurInverse, c.noirs);
        EXPECT_EQ(jeu.Niveau, c.niveau);
        const TMenuItem* const niveaux[] = {
            &jeu.Menuniveau1, &jeu.Menuniveau2, &jeu.Menuniveau3, &jeu.Menuniveau4};
        EXPECT_TRUE(niveaux[c.niveau - 1]->Checked);
        EXPECT_FALSE(jeu.Menuniveau3.Checked);
        EXPECT_EQ(jeu.PanelNiveau.Caption,
                  c.niveau == 4 ? "Expert : Moteur entier"
                                : "Difficulté = niveau " + std::to_string(c.niveau));
        EXPECT_EQ(jeu.NomFichier, chemin);
        EXPECT_EQ(jeu.Caption, "Quadrelle [" + c.nom + "]");
        EXPECT_EQ(jeu.PanelMessage.Caption, "C'est à vous de jouer...");
        EXPECT_TRUE(jeu.TourJoueur);
        EXPECT_FALSE(jeu.PartieModifiee);
        EXPECT_FALSE(jeu.MenuSauvegarder.Enabled);
    }
}

TEST_F(Ouverture, LAncienneDispositionSeLitAussi) {
    Ouvrir(Fixture("ancienne.dam"));
    EXPECT_TRUE(plateforme.boites.empty());
    EXPECT_EQ(jeu.Plateau[0], HorsJeu);  // "5"
    EXPECT_EQ(jeu.Plateau[1], Vide);     // "Zero "
    EXPECT_EQ(jeu.Plateau[5], PionOrdi); // "2 "
    EXPECT_EQ(jeu.Plateau[96], DameJoueur);
    EXPECT_EQ(jeu.TasJoueur, 11);
    EXPECT_EQ(jeu.TasOrdi, 13);
    EXPECT_TRUE(jeu.CouleurInverse); // "Noir "
    EXPECT_EQ(jeu.Niveau, 2);
    EXPECT_TRUE(jeu.TourJoueur);
}

// The player's turn begins on the position read, with its rules.
TEST_F(Ouverture, LeTourDuJoueurCommenceSurLaPartieLue) {
    auto lignes = Lignes("milieu.dam");
    lignes[2 + 92] = "2"; // a man of the computer on the player's back row
    EcrireLignes(dossier / "couronne.dam", lignes);
    Ouvrir(dossier / "couronne.dam");
    EXPECT_EQ(jeu.Plateau[92], DameOrdi);
    EXPECT_EQ(jeu.TasOrdi, 1);
    EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Dame"});
    EXPECT_TRUE(jeu.TourJoueur);

    lignes = Lignes("milieu.dam");
    lignes[103] = "20";
    EcrireLignes(dossier / "perdue.dam", lignes);
    plateforme.reponses = {Reponse::Non, Reponse::Non}; // no new game, and stay
    Ouvrir(dossier / "perdue.dam");
    ASSERT_FALSE(plateforme.boites.empty());
    EXPECT_EQ(plateforme.boites[0].texte, "Vous avez perdu :-(\nVoulez vous rejouer ?");
}

// What the game in progress shows and holds, all of which a refused open must leave as it
// was.
struct Etat {
    TPlateau plateau;
    int tasJoueur, tasOrdi, niveau;
    bool noirs, tourJoueur, modifiee, sauvegarder, ouvrir, revoir, niveau1;
    std::string fichier, titre, message, legende;
    std::uint32_t numero;

    explicit Etat(const TFeuilleDamier& jeu)
        : plateau(jeu.Plateau), tasJoueur(jeu.TasJoueur), tasOrdi(jeu.TasOrdi), niveau(jeu.Niveau),
          noirs(jeu.CouleurInverse), tourJoueur(jeu.TourJoueur), modifiee(jeu.PartieModifiee),
          sauvegarder(jeu.MenuSauvegarder.Enabled), ouvrir(jeu.MenuOuvrir.Enabled),
          revoir(jeu.MenuRevoir.Enabled), niveau1(jeu.Menuniveau1.Checked), fichier(jeu.NomFichier),
          titre(jeu.Caption), message(jeu.PanelMessage.Caption), legende(jeu.PanelNiveau.Caption),
          numero(jeu.NumeroPartie) {}
    bool operator==(const Etat&) const = default;
};

// A game saved, then moved on: unsaved, saving enabled, the review available.
TEST_F(Ouverture, UnFichierRefuseLaisseLaPartieEnCoursTelleQuelle) {
    const std::string enCours = dossier / "en_cours.dam";
    SauverSous(enCours);
    ASSERT_EQ(GlisserPiece(jeu, 61, 52), Glisse::Jouee);
    ASSERT_TRUE(jeu.TourJoueur && jeu.PartieModifiee && jeu.MenuSauvegarder.Enabled);
    const std::string sauvee = LireOctets(enCours);

    EcrireLignes(dossier / "partie.txt", Lignes("depart.dam"));
    std::filesystem::copy_file(Fixture("endommagee.dam"), dossier / "endommagee.dam");
    auto lignes = Lignes("depart.dam");
    lignes[49] = "7";
    EcrireLignes(dossier / "code.dam", lignes);
    EcrireLignes(dossier / "illisible.dam", Lignes("depart.dam"));
    std::filesystem::permissions(dossier / "illisible.dam", std::filesystem::perms::none);
    std::filesystem::create_directory(dossier / "dossier.dam");
    const std::string echec = "Impossible d'ouvrir « ";
    struct Cas {
        std::optional<std::string> fichier; // nothing: the dialog is cancelled
        std::string erreur;                 // the error box, if any
    } cas[] = {
        {std::nullopt, ""},
        {dossier / "partie.txt", "Sélectionnez un fichier avec extension .DAM (ex : Partie1.dam)."},
        {dossier / "endommagee.dam",
         echec + dossier / "endommagee.dam" +
             " » :\nLigne 4 : 'abc' n'est pas une valeur entière "
             "correcte"},
        {dossier / "code.dam",
         echec + dossier / "code.dam" +
             " » :\nLigne 50 : la case 47 ne peut pas contenir le code 7"},
        {dossier / "absente.dam", echec + dossier / "absente.dam" + " » :\nFichier introuvable"},
        {dossier / "illisible.dam",
         echec + dossier / "illisible.dam" + " » :\nAccès au fichier refusé"},
        {dossier / "dossier.dam",
         echec + dossier / "dossier.dam" + " » :\nCe n'est pas un fichier"},
    };
    const SansPassePartout permissions;
    ASSERT_TRUE(permissions.PermissionsAppliquees());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier.value_or("(annulé)"));
        const Etat avant(jeu);
        plateforme.boites.clear();
        plateforme.reponses = {Reponse::Oui}; // go on without saving
        plateforme.fichiers = {c.fichier};
        jeu.Cliquer(jeu.MenuOuvrir);
        EXPECT_TRUE(Etat(jeu) == avant);
        EXPECT_TRUE(jeu.PartieModifiee) << "the game in progress is still unsaved";
        ASSERT_EQ(plateforme.boites.size(), c.erreur.empty() ? 1u : 2u);
        if (!c.erreur.empty()) {
            EXPECT_EQ(plateforme.boites[1].type, TypeBoite::Erreur);
            EXPECT_EQ(plateforme.boites[1].texte, c.erreur);
        }
    }
    EXPECT_EQ(LireOctets(enCours), sauvee);
}

// Opening is possible in the middle of the computer's move: a game opened replaces the
// move, a refused one lets it finish.
TEST_F(Ouverture, PendantLeTourDeLOrdinateur) {
    EcrireLignes(dossier / "milieu.dam", Lignes("milieu.dam"));
    for (bool ouverte : {true, false}) {
        SCOPED_TRACE(ouverte ? "opened" : "cancelled");
        jeu.DebutPartie();
        plateforme.boites.clear();
        plateforme.reponses = {Reponse::Oui};
        plateforme.messages.push_back(
            [&] { Ouvrir(ouverte ? dossier / "milieu.dam" : dossier / "absente.dam"); });
        jeu.TourOrdinateur();
        EXPECT_TRUE(jeu.TourJoueur);
        if (ouverte) {
            EXPECT_EQ(jeu.Plateau, Relue(Fixture("milieu.dam")).Plateau);
            EXPECT_EQ(jeu.NomFichier, dossier / "milieu.dam");
        } else {
            EXPECT_NE(jeu.Plateau, Relue(Fixture("depart.dam")).Plateau) << "the computer moved";
            EXPECT_TRUE(jeu.NomFichier.empty());
        }
    }
}

// The analyses of the command line put a saved game in play as opening it does, up to the
// turn, which they play themselves: the level item, its caption and the title follow the
// file, and the board is drawn.
TEST_F(Ouverture, UnePartiePoseeMontreSonNiveauEtSonNomSansCommencerLeTour) {
    const std::string chemin = Fixture("milieu.dam");
    const PartieSauvegardee partie = Relue(chemin);
    ASSERT_EQ(partie.Niveau, 3);
    plateforme.casesDessinees.clear();
    jeu.PoserPartie(partie, chemin);
    EXPECT_EQ(jeu.Plateau, partie.Plateau);
    EXPECT_EQ(jeu.Niveau, 3);
    EXPECT_TRUE(jeu.Menuniveau3.Checked);
    EXPECT_FALSE(jeu.Menuniveau1.Checked);
    EXPECT_EQ(jeu.PanelNiveau.Caption, "Difficulté = niveau 3");
    EXPECT_EQ(jeu.Caption, "Quadrelle [milieu.dam]");
    EXPECT_EQ(plateforme.casesDessinees, std::vector<int>{ToutLeDamier});
    EXPECT_FALSE(jeu.TourJoueur);
}

} // namespace
