#include "game/journal/journal.h"
#include "game/journal/lecture.h"
#include "game/pdn/export.h"
#include "support/fichiers.h"
#include "support/jeu_test.h"
#include "support/tour_joueur.h"

#include <filesystem>

namespace {

const std::string PartieA = "[Event \"A\"]\n[White \"Moi\"]\n[Black \"Quadrelle niveau 1\"]\n"
                            "[Result \"2-0\"]\n\n1. 32-28 19-23 2-0\n";
const std::string PartieB = "[Event \"B\"]\n[White \"Quadrelle niveau 2\"]\n[Black \"Moi\"]\n"
                            "[Result \"2-0\"]\n[Annotator \"Quadrelle\"]\n\n1. 32-28 $2 {x} *\n";

} // namespace

// Cut into its games, a file joins again into itself, byte for byte, whatever stands around.
TEST(DecouperParties, RendLeTexteEntier) {
    struct Cas {
        const char* nom;
        std::string texte;
        std::size_t parties;
    };
    const std::vector<Cas> cas = {
        {"vide", "", 0},
        {"une", PartieA, 1},
        {"deux", PartieA + "\n" + PartieB, 2},
        {"sans ligne blanche", PartieA + PartieB, 2},
        {"du texte avant", "bruit\n" + PartieA, 2},
        {"coupée au milieu", PartieA + "\n[Event \"C\"]\n1. 32-2", 2},
        {"fins de ligne CRLF", "[Event \"A\"]\r\n\r\n1. 32-28 *\r\n[Event \"B\"]\r\n", 2},
    };
    for (const Cas& c : cas) {
        const auto parties = DecouperParties(c.texte);
        EXPECT_EQ(parties.size(), c.parties) << c.nom;
        std::string joint;
        for (const std::string& partie : parties) joint += partie;
        EXPECT_EQ(joint, c.texte) << c.nom;
    }
}

// Each game listed from the player's side; a game of a file that cannot be read is said with
// its file and its place, and the others are listed all the same, months in order.
TEST(LireJournal, PartiesEtErreurs) {
    const DossierTemporaire dossier;
    EcrireOctets(dossier / "2027-01.pdn",
                 PartieA + "\n[Event \"C\"]\n\n1. 32-28 {coupé\n\n" + PartieB);
    EcrireOctets(dossier / "2026-12.pdn", PartieB);
    EcrireOctets(dossier / "notes.txt", "pas un journal");
    const TJournalLu lu = LireJournal(dossier.chemin);
    ASSERT_EQ(lu.Parties.size(), 3u);
    ASSERT_EQ(lu.Erreurs.size(), 1u);
    EXPECT_EQ(lu.Erreurs[0].rfind("2027-01.pdn, partie 2 : ", 0), 0u) << lu.Erreurs[0];

    struct Attendu {
        const char* adversaire;
        bool noir;
        const char* resultat;
        int coups;
        bool revue;
    };
    const std::vector<Attendu> attendus = {
        {"Quadrelle niveau 2", true, "Perdue", 1, true},
        {"Quadrelle niveau 1", false, "Gagnée", 2, false},
        {"Quadrelle niveau 2", true, "Perdue", 1, true},
    };
    for (std::size_t k = 0; k < attendus.size(); ++k) {
        const TLigneJournal ligne = LigneDuJournal(lu.Parties[k], k);
        EXPECT_EQ(ligne.Adversaire, attendus[k].adversaire) << k;
        EXPECT_EQ(ligne.JoueurNoir, attendus[k].noir) << k;
        EXPECT_EQ(ligne.Resultat, attendus[k].resultat) << k;
        EXPECT_EQ(ligne.Coups, attendus[k].coups) << k;
        EXPECT_EQ(ligne.Revue, attendus[k].revue) << k;
        EXPECT_EQ(ligne.Rang, k);
    }
}

TEST(LireJournal, DossierAbsent) {
    const DossierTemporaire dossier;
    const TJournalLu lu = LireJournal(dossier.chemin / "parties");
    EXPECT_TRUE(lu.Parties.empty());
    EXPECT_TRUE(lu.Erreurs.empty());
}

namespace {

class MesParties : public JeuTest {
protected:
    DossierTemporaire dossier;
    std::string fichier;

    MesParties() {
        plateforme.dossierJournal = dossier / "parties";
        std::filesystem::create_directories(plateforme.dossierJournal);
        fichier = FichierDuMois(plateforme.dossierJournal, DateDuJour()).string();
    }
    void Choisir(std::size_t ligne, ActionJournal action) {
        plateforme.choixJournal.push_back({ligne, action});
    }
};

} // namespace

// The game played is listed after each move; reviewed, it opens at its first position with
// its whole record, the player free to go back to any move.
TEST_F(MesParties, LaPartieJoueeSeRevoit) {
    jeu.DebutPartie();
    ASSERT_TRUE(JouerPremierCoup(jeu));
    ASSERT_TRUE(JouerPremierCoup(jeu));
    const TFeuilleMatch jouee = jeu.Feuille;
    plateforme.reponses = {Reponse::Oui}; // the game in progress may go
    Choisir(0, ActionJournal::Revoir);
    jeu.Cliquer(jeu.MenuMesParties);
    ASSERT_EQ(plateforme.listesJournal.size(), 1u);
    ASSERT_EQ(plateforme.listesJournal[0].size(), 1u);
    EXPECT_EQ(plateforme.listesJournal[0][0].Coups, 4);
    EXPECT_EQ(plateforme.listesJournal[0][0].Resultat, "En cours");
    EXPECT_EQ(jeu.Feuille.Coups, jouee.Coups);
    EXPECT_EQ(jeu.Navigation.CoupMontre, std::optional<std::size_t>(0));
}

// Deleting asks first: "Non" keeps the game, "Oui" takes it out and leaves the others as
// they were; the list comes back each time, read again.
TEST_F(MesParties, SupprimerDemandeDAbord) {
    EcrireOctets(fichier, PartieA + "\n" + PartieB);
    plateforme.reponses = {Reponse::Non, Reponse::Oui};
    Choisir(0, ActionJournal::Supprimer);
    Choisir(0, ActionJournal::Supprimer);
    jeu.Cliquer(jeu.MenuMesParties);
    ASSERT_EQ(plateforme.listesJournal.size(), 3u);
    EXPECT_EQ(plateforme.listesJournal[1].size(), 2u) << "kept after Non";
    EXPECT_EQ(plateforme.listesJournal[2].size(), 1u);
    EXPECT_EQ(LireOctets(fichier), PartieB) << "the blank line after a game goes with it";
    EXPECT_EQ(plateforme.boites[0].texte, "Voulez-vous supprimer cette partie du journal ?");
}

// A damaged game is said in the list; the others can still be chosen, and a game that the
// rules refuse gets a message instead of the board.
TEST_F(MesParties, UnePartieIllisibleSeDit) {
    EcrireOctets(fichier, "[Event \"C\"]\n\n1. 32-28 32-28 *\n\n" + PartieA);
    Choisir(0, ActionJournal::Continuer);
    jeu.DebutPartie();
    const auto plateau = jeu.Plateau;
    jeu.Cliquer(jeu.MenuMesParties);
    ASSERT_EQ(plateforme.listesJournal.size(), 2u);
    EXPECT_EQ(plateforme.listesJournal[0].size(), 2u);
    ASSERT_EQ(plateforme.boites.size(), 1u);
    EXPECT_EQ(plateforme.boites[0].type, TypeBoite::Erreur);
    EXPECT_EQ(jeu.Plateau, plateau) << "the game in progress untouched";
    EXPECT_EQ(LireOctets(fichier).substr(0, 12), "[Event \"C\"]\n");
}
