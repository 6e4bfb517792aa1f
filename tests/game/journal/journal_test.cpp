#include "game/journal/journal.h"
#include "game/pdn/export.h"
#include "game/pdn/import.h"
#include "support/fichiers.h"
#include "support/jeu_test.h"
#include "support/tour_joueur.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

// The games of a journal's file as the PDN reader finds them.
std::vector<Dames::PartiePdn> PartiesDu(const std::string& chemin) {
    auto lues = Dames::LirePdn(LireOctets(chemin));
    if (const auto* raison = std::get_if<std::string>(&lues)) ADD_FAILURE() << *raison;
    auto* parties = std::get_if<std::vector<Dames::PartiePdn>>(&lues);
    return parties ? *parties : std::vector<Dames::PartiePdn>{};
}

std::string Tag(const Dames::PartiePdn& partie, std::string_view nom) {
    return partie.Valeur(nom).value_or("(absent)");
}

class Journal : public JeuTest {
protected:
    DossierTemporaire dossier;

    Journal() { plateforme.dossierJournal = dossier / "parties"; }

    std::string FichierDuMoisCourant() const {
        return FichierDuMois(plateforme.dossierJournal, DateDuJour()).string();
    }
};

} // namespace

// Where the game's text goes in the file: in place of its old text wherever it stands, else
// after the other games with one blank line between, whatever the file ended with.
TEST(RemplacerPartie, EnPlaceOuALaSuite) {
    struct Cas {
        const char* nom;
        std::string contenu, ancien, attendu;
    };
    const std::vector<Cas> cas = {
        {"fichier vide", "", "", "N\n"},
        {"premier coup, d'autres parties", "A\n", "", "A\n\nN\n"},
        {"fin sans saut de ligne", "A", "", "A\n\nN\n"},
        {"ligne blanche déjà là", "A\n\n", "", "A\n\nN\n"},
        {"la partie en dernier", "A\n\nV\n", "V\n", "A\n\nN\n"},
        {"une autre fenêtre a écrit après", "A\n\nV\n\nB\n", "V\n", "A\n\nN\n\nB\n"},
        {"l'ancien texte n'y est plus", "A\n", "V\n", "A\n\nN\n"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RemplacerPartie(c.contenu, c.ancien, "N\n"), c.attendu) << c.nom;
}

TEST(FichierDuMois, AnneeEtMois) {
    EXPECT_EQ(FichierDuMois("/j", "2027.01.04"), std::filesystem::path("/j/2027-01.pdn"));
    EXPECT_EQ(FichierDuMois("/j", "1999.12.31"), std::filesystem::path("/j/1999-12.pdn"));
}

// After each move of both sides the file holds the game whole, with its players and rules,
// unfinished.
TEST_F(Journal, EcritApresChaqueCoup) {
    jeu.DebutPartie();
    EXPECT_FALSE(std::filesystem::exists(FichierDuMoisCourant())) << "nothing before a move";
    for (int tour = 1; tour <= 3; ++tour) {
        ASSERT_TRUE(JouerPremierCoup(jeu));
        const auto parties = PartiesDu(FichierDuMoisCourant());
        ASSERT_EQ(parties.size(), 1u);
        EXPECT_EQ(parties[0].ligne.coups.size(), jeu.Feuille.Coups.size());
        EXPECT_EQ(parties[0].ligne.coups.size(), 2u * tour);
        EXPECT_EQ(parties[0].fin, "*");
    }
    const auto partie = PartiesDu(FichierDuMoisCourant()).at(0);
    EXPECT_EQ(Tag(partie, "White"), "Joueur");
    EXPECT_EQ(Tag(partie, "Black"), NomOrdinateur(1, Expert::ForceComplete));
    EXPECT_EQ(Tag(partie, "Date"), DateDuJour());
    EXPECT_EQ(Tag(partie, "Regles"), "classiques");
    EXPECT_EQ(Tag(partie, "GameType"), "20");
    EXPECT_EQ(Tag(partie, "TimeControl"), "(absent)");
    EXPECT_TRUE(plateforme.boites.empty());
}

// A game is written with the result of its end, each game of the month after the others in
// the same file; a game given up for a new one stays unfinished.
TEST_F(Journal, PlusieursPartiesDuMois) {
    plateforme.reponses = {Reponse::Oui, Reponse::Oui};
    jeu.DebutPartie();
    ASSERT_TRUE(JouerPremierCoup(jeu));
    jeu.FinDePartie(true);
    ASSERT_TRUE(JouerPremierCoup(jeu));
    jeu.FinDePartie(false);
    ASSERT_TRUE(JouerPremierCoup(jeu));
    const auto parties = PartiesDu(FichierDuMoisCourant());
    ASSERT_EQ(parties.size(), 3u);
    EXPECT_EQ(parties[0].fin, "2-0");
    EXPECT_EQ(parties[1].fin, "0-2");
    EXPECT_EQ(parties[2].fin, "*");
    for (const auto& partie : parties) EXPECT_EQ(partie.ligne.coups.size(), 2u);
}

// The player with Black: the names change sides, and the result is read from his side.
TEST_F(Journal, LeJoueurAvecLesNoirs) {
    plateforme.reponses = {Reponse::Oui};
    jeu.CouleurInverse = true;
    jeu.DebutPartie();
    ASSERT_TRUE(JouerPremierCoup(jeu));
    jeu.FinDePartie(true);
    const auto partie = PartiesDu(FichierDuMoisCourant()).at(0);
    EXPECT_EQ(Tag(partie, "White"), NomOrdinateur(1, Expert::ForceComplete));
    EXPECT_EQ(Tag(partie, "Black"), "Joueur");
    EXPECT_EQ(partie.fin, "0-2");
    EXPECT_EQ(partie.ligne.coups.size(), 3u) << "the computer's first move, then a turn";
}

// The window killed mid-game: every move played until then is in the file.
TEST_F(Journal, RetrouveApresUnArretBrutal) {
    EXPECT_EXIT(
        {
            jeu.DebutPartie();
            for (int tour = 0; tour < 4; ++tour)
                if (!JouerPremierCoup(jeu)) std::exit(1);
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL),
        "");
    const auto parties = PartiesDu(FichierDuMoisCourant());
    ASSERT_EQ(parties.size(), 1u);
    EXPECT_EQ(parties[0].ligne.coups.size(), 8u);
}

// A file the reader refuses (cut in the middle of a game, or not PDN at all) is kept byte for
// byte: the new game goes after it.
TEST_F(Journal, UnFichierAbimeNeSePerdPas) {
    const std::vector<std::string> abimes = {
        "[Event \"Partie\"]\n[White \"Moi\"]\n1. 32-28 19-2",
        "\x01\x02 pas du PDN \xff\n",
    };
    for (const std::string& abime : abimes) {
        std::filesystem::create_directories(plateforme.dossierJournal);
        EcrireOctets(FichierDuMoisCourant(), abime);
        jeu.DebutPartie();
        ASSERT_TRUE(JouerPremierCoup(jeu));
        const std::string contenu = LireOctets(FichierDuMoisCourant());
        EXPECT_EQ(contenu.substr(0, abime.size()), abime);
        EXPECT_NE(contenu.find("[Result \"*\"]"), std::string::npos);
        EXPECT_TRUE(plateforme.boites.empty());
    }
}

// A journal that cannot be written is said once a game, and the game goes on.
TEST_F(Journal, ImpossibleAEcrireSeDitUneFois) {
    EcrireOctets(dossier / "parties", "un fichier, pas un dossier");
    jeu.DebutPartie();
    ASSERT_TRUE(JouerPremierCoup(jeu));
    ASSERT_TRUE(JouerPremierCoup(jeu));
    ASSERT_EQ(plateforme.boites.size(), 1u);
    EXPECT_EQ(plateforme.boites[0].type, TypeBoite::Erreur);
    EXPECT_NE(plateforme.boites[0].texte.find("Le journal des parties n'a pas pu être écrit"),
              std::string::npos);
    EXPECT_EQ(jeu.Feuille.Coups.size(), 4u);
}

// The command line and the tests keep no journal.
TEST_F(Journal, SansDossierRienNEstEcrit) {
    plateforme.dossierJournal.clear();
    jeu.DebutPartie();
    ASSERT_TRUE(JouerPremierCoup(jeu));
    EXPECT_EQ(dossier.Contenu(), "");
}

// "Analyser la partie" at the end: the finished game stays on the board and is reviewed, and
// the journal's game gets the review's marks, its result kept.
TEST_F(Journal, AnalyserLaPartieFinie) {
    jeu.Revue.Limites = {.profondeur = 4};
    plateforme.reponses = {Reponse::Analyser};
    jeu.DebutPartie();
    ASSERT_TRUE(JouerPremierCoup(jeu));
    ASSERT_TRUE(JouerPremierCoup(jeu));
    const TFeuilleMatch jouee = jeu.Feuille;
    jeu.FinDePartie(true);
    EXPECT_FALSE(plateforme.fenetreFermee);
    EXPECT_EQ(jeu.Feuille, jouee) << "no new game";
    ASSERT_TRUE(jeu.Revue.Panneau.EnCours);
    while (jeu.Revue.Panneau.EnCours) ASSERT_TRUE(plateforme.AttendreSignal());
    EXPECT_TRUE(jeu.Revue.Panneau.Visible);
    const auto partie = PartiesDu(FichierDuMoisCourant()).at(0);
    EXPECT_EQ(partie.fin, "2-0");
    EXPECT_EQ(Tag(partie, "Annotator"), "Quadrelle");
}
