#include "game/board/passerelle.h"
#include "game/jeu_fichiers.h"
#include "game/pdn/export.h"
#include "rules/fen.h"
#include "rules/pdn.h"
#include "support/tour_joueur.h"

#include <ctime>
#include <filesystem>

namespace {

// Today as the test reads the calendar, not as the code under test does.
std::string Aujourdhui() {
    const std::time_t t = std::time(nullptr);
    const std::tm* local = std::localtime(&t);
    const auto deux = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(local->tm_year + 1900) + "." + deux(local->tm_mon + 1) + "." +
           deux(local->tm_mday);
}

class Exportation : public JeuFichiers {
protected:
    void JouerTours(int tours) {
        for (int t = 0; t < tours; ++t) {
            ASSERT_TRUE(JouerPremierCoup(jeu));
            ASSERT_TRUE(jeu.TourJoueur);
        }
    }

    void Exporter(const std::optional<std::string>& chemin) {
        plateforme.fichiers = {chemin};
        jeu.Cliquer(jeu.MenuExporter);
    }

    // The one game of the file, replayed by the PDN library.
    Dames::Partie Relue(const std::string& chemin) {
        const auto lues = Dames::LirePdn(LireOctets(chemin));
        EXPECT_TRUE(std::holds_alternative<std::vector<Dames::PartiePdn>>(lues));
        if (!std::holds_alternative<std::vector<Dames::PartiePdn>>(lues)) return {};
        const auto& parties = std::get<std::vector<Dames::PartiePdn>>(lues);
        EXPECT_EQ(parties.size(), 1u);
        const auto jouee = Dames::PartieJouee(parties.front());
        if (const auto* raison = std::get_if<std::string>(&jouee)) ADD_FAILURE() << *raison;
        return std::holds_alternative<Dames::Partie>(jouee) ? std::get<Dames::Partie>(jouee)
                                                            : Dames::Partie{};
    }

    Dames::Position PositionEnJeu() const {
        return *Dames::PositionDuPlateau(
            jeu.Plateau, jeu.CouleurInverse, Dames::CampDuJoueur(jeu.CouleurInverse));
    }
};

// A short game of each colour is written as the PDN library writes it, with the player and
// the computer named on their sides, and reads back to the position on the board.
TEST_F(Exportation, UnePartieCourteSeRelitJusquALaPositionDuDamier) {
    plateforme.nomJoueur = "Anne Martin";
    for (const bool noirs : {false, true}) {
        SCOPED_TRACE(noirs ? "the player has Black" : "the player has White");
        jeu.Cocher(jeu.Menuniveau3);
        plateforme.reponses = {noirs ? Reponse::Non : Reponse::Oui};
        jeu.PartieModifiee = false;
        jeu.Cliquer(jeu.MenuNouveau);
        plateforme.boites.clear();
        JouerTours(3);
        const std::string chemin = dossier / (noirs ? "noirs.pdn" : "blancs.pdn");
        Exporter(chemin);
        EXPECT_EQ(TextesBoites(), std::vector<std::string>{});

        const Dames::Partie relue = Relue(chemin);
        EXPECT_EQ(relue.Finale(), PositionEnJeu());
        EXPECT_EQ(relue.depart, Dames::PositionDeDepart());
        EXPECT_EQ(relue.coups.size(), noirs ? 7u : 6u);
        EXPECT_EQ(relue.resultat, "*");
        EXPECT_EQ(LireOctets(chemin), Dames::EcrirePdn(relue));
        const std::vector<Dames::Etiquette> etiquettes = {
            {"Event", "Partie contre l'ordinateur"},
            {"Site", "?"},
            {"Date", Aujourdhui()},
            {"Round", "-"},
            {"White", noirs ? "Quadrelle niveau 3" : "Anne Martin"},
            {"Black", noirs ? "Anne Martin" : "Quadrelle niveau 3"}};
        EXPECT_EQ(relue.etiquettes, etiquettes);
        EXPECT_EQ(LireOctets(chemin).find("[FEN"), std::string::npos);
        // A PDN file is no saved game.
        EXPECT_TRUE(jeu.PartieModifiee);
        EXPECT_FALSE(jeu.MenuSauvegarder.Enabled);
    }
}

// A game imported from a position is written from that position, its FEN tag saying so,
// with the moves imported and those played since.
TEST_F(Exportation, UnePartieImporteeGardeSaPositionDeDepartEtSesCoups) {
    plateforme.pressePapiers = "[FEN \"B:W28,32,37,38,43,K48:BK1,12,13,17,19,24\"]\n"
                               "1... 17-21 2. 43-39 19-23 *";
    jeu.Cliquer(jeu.MenuColler);
    ASSERT_EQ(TextesBoites(), std::vector<std::string>{});
    JouerTours(1);
    const std::string chemin = dossier / "importee.pdn";
    Exporter(chemin);
    const Dames::Partie relue = Relue(chemin);
    EXPECT_EQ(Dames::EcrireFen(relue.depart), "B:W28,32,37,38,43,K48:BK1,12,13,17,19,24");
    EXPECT_EQ(relue.coups.size(), 5u);
    EXPECT_EQ(relue.Finale(), PositionEnJeu());
    EXPECT_NE(LireOctets(chemin).find("1... 17-21 2. 43-39 19-23 3. "), std::string::npos);
}

// The name proposed: the saved game's with ".pdn" for ".dam", else "partie.pdn"; the name
// typed gets ".pdn" when it lacks it. Cancelled, nothing is written.
TEST_F(Exportation, LeNomProposeEtLExtension) {
    Exporter(std::nullopt);
    EXPECT_EQ(plateforme.dialogues.back().FileName, "partie.pdn");
    EXPECT_TRUE(plateforme.dialogues.back().Sauvegarde);
    EXPECT_EQ(plateforme.dialogues.back().Filter, "Parties PDN (*.pdn);;Tous les fichiers (*)");
    EXPECT_EQ(dossier.Contenu(), "");

    SauverSous(dossier / "Ma partie.DAM");
    Exporter(dossier / "sans_extension");
    EXPECT_EQ(plateforme.dialogues.back().FileName, dossier / "Ma partie.pdn");
    EXPECT_EQ(dossier.Contenu(), "Ma partie.DAM sans_extension.pdn");
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{});
}

// Refused with the reason: outside the player's turn, a record that could not be kept, a
// file that cannot be written.
TEST_F(Exportation, CeQuiEmpecheLExport) {
    jeu.TourJoueur = false;
    Exporter(dossier / "a.pdn");
    jeu.TourJoueur = true;
    jeu.Feuille.Tenue = false;
    Exporter(dossier / "b.pdn");
    jeu.Feuille.Tenue = true;
    const std::string absent = dossier / "absent/c.pdn";
    Exporter(absent);
    const std::vector<std::string> textes = TextesBoites();
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0],
              "Vous pouvez exporter la partie uniquement lorsque c'est à vous de jouer.");
    EXPECT_EQ(textes[1],
              "Cette partie ne peut pas être exportée : sa feuille de match n'a pas "
              "pu être tenue, un camp ayant plus de vingt pièces.");
    EXPECT_TRUE(
        textes[2].starts_with("Impossible d'exporter la partie dans « " + absent + " » :\n"))
        << textes[2];
    EXPECT_EQ(plateforme.dialogues.size(), 1u);
    EXPECT_EQ(dossier.Contenu(), "");
}

} // namespace

// A game on the clock writes its time control in seconds, as PDN's TimeControl says it.
TEST_F(Exportation, UnePartieALaPenduleEcritSaCadence) {
    jeu.ChoisirCadence({std::chrono::minutes(3), std::chrono::seconds(2)});
    plateforme.reponses = {Reponse::Oui};
    jeu.PartieModifiee = false;
    jeu.Cliquer(jeu.MenuNouveau);
    JouerTours(1);
    const std::string chemin = dossier / "pendule.pdn";
    Exporter(chemin);
    const auto etiquettes = Relue(chemin).etiquettes;
    EXPECT_NE(
        std::find(etiquettes.begin(), etiquettes.end(), Dames::Etiquette{"TimeControl", "180+2"}),
        etiquettes.end());
}
