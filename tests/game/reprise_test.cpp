#include "game/input/saisie.h"
#include "rules/fen.h"
#include "support/tour_joueur.h"

#include <functional>
#include <string>

namespace {

const std::string TextePerdu = "Vous avez perdu :-(\nVoulez vous rejouer ?";
const std::string TexteNonSauvegardee =
    "La partie en cours n'a pas été sauvegardée.\n\nVoulez-vous continuer sans sauvegarder ?";

std::string Texte(const TPlateau& plateau) { return {plateau.begin(), plateau.end()}; }

template <std::size_t N> std::string Texte(const std::array<std::uint8_t, N>& cases) {
    return {cases.begin(), cases.end()};
}

// What a take-back must bring back as the turn began, each read from the game as a text.
const std::vector<std::pair<const char*, std::function<std::string(const TFeuilleDamier&)>>>
    Restitue = {
        {"Plateau", [](const TFeuilleDamier& j) { return Texte(j.Plateau); }},
        {"PlateauAvant", [](const TFeuilleDamier& j) { return Texte(j.PlateauAvant); }},
        {"TasJoueur", [](const TFeuilleDamier& j) { return std::to_string(j.TasJoueur); }},
        {"TasOrdi", [](const TFeuilleDamier& j) { return std::to_string(j.TasOrdi); }},
        {"NbPrises", [](const TFeuilleDamier& j) { return std::to_string(j.NbPrises); }},
        {"CasesPreneuses", [](const TFeuilleDamier& j) { return Texte(j.CasesPreneuses); }},
        {"CasesPrises", [](const TFeuilleDamier& j) { return Texte(j.CasesPrises); }},
        {"PanelMessage", [](const TFeuilleDamier& j) { return j.PanelMessage.Caption; }},
        {"MenuRevoir",
         [](const TFeuilleDamier& j) { return std::to_string(j.MenuRevoir.Enabled); }},
        {"CompteurMinuterie",
         [](const TFeuilleDamier& j) { return std::to_string(j.CompteurMinuterie); }},
        {"DerniereAide", [](const TFeuilleDamier& j) { return std::to_string(j.DerniereAide); }},
        {"Lampes",
         [](const TFeuilleDamier& j) {
             return std::to_string(static_cast<int>(j.ImageAttaque.Picture)) +
                    std::to_string(static_cast<int>(j.ImageDanger.Picture));
         }},
        {"Pieces et cadre",
         [](const TFeuilleDamier& j) {
             std::string vus;
             for (const TImage* i : {&j.ImagePionB, &j.ImagePionN, &j.ImageDameB, &j.ImageDameN})
                 vus += std::to_string(i->Visible);
             return vus + std::to_string(j.Shape1.Visible);
         }},
        {"ProgressBar1",
         [](const TFeuilleDamier& j) { return std::to_string(j.ProgressBar1.Visible); }},
        {"ImageDessin",
         [](const TFeuilleDamier& j) { return std::to_string(j.ImageDessin.Enabled); }},
        {"TourJoueur", [](const TFeuilleDamier& j) { return std::to_string(j.TourJoueur); }},
        {"EnGlissement", [](const TFeuilleDamier& j) { return std::to_string(j.EnGlissement); }},
        {"Feuille",
         [](const TFeuilleDamier& j) {
             std::string feuille = Dames::EcrireFen(j.Feuille.Actuelle);
             for (const TLigneFeuille& l : LignesFeuille(j.Feuille))
                 feuille += " " + std::to_string(l.Numero) + ". " + l.Blancs + " " + l.Noirs;
             return feuille;
         }},
        {"CaseArriveeOrdi",
         [](const TFeuilleDamier& j) { return std::to_string(j.CaseArriveeOrdi); }},
};

using Releve = std::vector<std::string>;

class Reprise : public Saisie {
protected:
    Releve Relever() const {
        Releve releve;
        for (const auto& [quoi, lire] : Restitue) releve.push_back(lire(jeu));
        return releve;
    }

    void ComparerA(const Releve& attendu) const {
        const Releve lu = Relever();
        for (std::size_t i = 0; i < Restitue.size(); ++i)
            EXPECT_EQ(lu[i], attendu[i]) << Restitue[i].first;
    }

    // Everything a turn leaves behind that the take-back must set right.
    void Deranger() {
        jeu.ImageAttaque.Picture = TLampe::VertBrille;
        jeu.ImageDanger.Picture = TLampe::RougeBrille;
        jeu.ImagePionB.Visible = true;
        jeu.Shape1.Visible = true;
        jeu.ProgressBar1.Visible = true;
        jeu.PanelMessage.Caption = "autre chose";
        jeu.CompteurMinuterie = 3;
        jeu.DerniereAide = 34;
        jeu.EnGlissement = true;
    }

    void JouerUnTour() {
        ASSERT_TRUE(JouerPremierCoup(jeu));
        ASSERT_TRUE(jeu.TourJoueur);
    }

    void Annuler() { jeu.Cliquer(jeu.MenuAnnuler); }
    void Retablir() { jeu.Cliquer(jeu.MenuRetablir); }

    // A position with its piles, the player's turn begun on it after a first turn of the same
    // position, so that there is a turn to go back to.
    void CommencerAvecUnTourAvant(const Cases& pieces) {
        Commencer(pieces);
        CompterTas(pieces);
        jeu.ArretAvantOrdinateur = false;
        jeu.DebutTourJoueur();
    }
};

// Two turns played from the opening, taken back twice and replayed once: each time the game
// is as that turn began, drawn whole.
TEST_F(Reprise, AnnulerDeuxFoisPuisRetablirUneFois) {
    jeu.DebutPartie();
    EXPECT_FALSE(jeu.MenuAnnuler.Enabled);
    EXPECT_FALSE(jeu.MenuRetablir.Enabled);
    const Releve premier = Relever();
    JouerUnTour();
    const Releve deuxieme = Relever();
    JouerUnTour();
    const Releve troisieme = Relever();
    ASSERT_NE(troisieme, deuxieme);
    EXPECT_TRUE(jeu.MenuAnnuler.Enabled);
    EXPECT_FALSE(jeu.MenuRetablir.Enabled);

    Deranger();
    int repeints = plateforme.repeints;
    Annuler();
    ComparerA(deuxieme);
    EXPECT_EQ(plateforme.casesDessinees.back(), ToutLeDamier);
    EXPECT_EQ(plateforme.repeints, repeints + 1);
    EXPECT_TRUE(jeu.MenuAnnuler.Enabled);
    EXPECT_TRUE(jeu.MenuRetablir.Enabled);

    Deranger();
    Annuler();
    ComparerA(premier);
    EXPECT_FALSE(jeu.MenuAnnuler.Enabled) << "the game's first turn";
    EXPECT_TRUE(jeu.MenuRetablir.Enabled);
    EXPECT_FALSE(jeu.MenuRevoir.Enabled) << "the computer had not moved yet";

    Deranger();
    repeints = plateforme.repeints;
    Retablir();
    ComparerA(deuxieme);
    EXPECT_EQ(plateforme.repeints, repeints + 1);
    EXPECT_TRUE(jeu.MenuRetablir.Enabled);
    EXPECT_TRUE(plateforme.boites.empty());
}

// A new move after a take-back drops what could have been replayed.
TEST_F(Reprise, UnNouveauCoupOublieLesCoupsAnnules) {
    jeu.DebutPartie();
    const Releve premier = Relever();
    JouerUnTour();
    JouerUnTour();
    Annuler();
    Annuler();
    JouerUnTour();
    EXPECT_FALSE(jeu.MenuRetablir.Enabled);
    EXPECT_FALSE(jeu.PeutRetablir());
    EXPECT_EQ(jeu.Historique.Tours.size(), 2u);
    Annuler();
    ComparerA(premier);
    EXPECT_FALSE(jeu.PeutAnnuler());
}

// While the computer plays, the items are off and the command does nothing: the turn ends
// as it would have.
TEST_F(Reprise, RienPendantLeCoupDeLOrdinateur) {
    jeu.DebutPartie();
    JouerUnTour();
    const std::size_t tours = jeu.Historique.Tours.size();
    bool vu = false, annulerActif = true, retablirActif = true;
    std::function<void()> message = [&] {
        if (jeu.TourJoueur) return plateforme.messages.push_back(message);
        vu = true;
        annulerActif = jeu.MenuAnnuler.Enabled;
        retablirActif = jeu.MenuRetablir.Enabled;
        jeu.MenuAnnulerClick(&jeu.MenuAnnuler);
        jeu.MenuRetablirClick(&jeu.MenuRetablir);
    };
    plateforme.messages.push_back(message);
    JouerUnTour();
    ASSERT_TRUE(vu);
    EXPECT_FALSE(annulerActif);
    EXPECT_FALSE(retablirActif);
    EXPECT_EQ(jeu.Historique.Tours.size(), tours + 1);
    EXPECT_EQ(jeu.Historique.Courant, tours);
    EXPECT_TRUE(jeu.TourJoueur);
}

// In the middle of a capture sequence the move is not over: nothing to take back yet.
TEST_F(Reprise, RienAuMilieuDUneRafle) {
    CommencerAvecUnTourAvant({{74, PionJoueur}, {63, PionOrdi}, {41, PionOrdi}, {5, PionOrdi}});
    ASSERT_TRUE(jeu.MenuAnnuler.Enabled);
    ASSERT_EQ(GlisserPiece(jeu, 74, 52), Glisse::Jouee);
    ASSERT_EQ(jeu.RaflePion, 52);
    EXPECT_FALSE(jeu.MenuAnnuler.Enabled);
    jeu.MenuAnnulerClick(&jeu.MenuAnnuler);
    EXPECT_EQ(jeu.Plateau[52], PionJoueur);
    EXPECT_EQ(jeu.Plateau[63], Vide);
    EXPECT_EQ(jeu.RaflePion, 52);
    EXPECT_EQ(jeu.PanelMessage.Caption, "Vous pouvez sauter de nouveau !");
}

// During the review the board shows another position: no take-back until the return.
TEST_F(Reprise, RienPendantLaRevue) {
    jeu.DebutPartie();
    JouerUnTour();
    jeu.Cliquer(jeu.MenuRevoir);
    ASSERT_EQ(jeu.MenuRevoir.Caption, "&Retour au jeu");
    EXPECT_FALSE(jeu.MenuAnnuler.Enabled);
    const TPlateau revu = jeu.Plateau;
    jeu.MenuAnnulerClick(&jeu.MenuAnnuler);
    EXPECT_EQ(jeu.Plateau, revu);
    EXPECT_EQ(jeu.MenuRevoir.Caption, "&Retour au jeu");
    jeu.Cliquer(jeu.MenuRevoir);
    EXPECT_TRUE(jeu.MenuAnnuler.Enabled);
    EXPECT_EQ(jeu.Historique.Tours.size(), 2u) << "the return is the same turn, not a new one";
}

// The losing move taken back: the new game has begun, and Ctrl+Z at once brings back the
// ended game before that move; Ctrl+Y goes to the new game again. Once the player moves in
// the new game, the ended one is gone.
TEST_F(Reprise, LeCoupPerdantSeReprend) {
    CommencerAvecUnTourAvant({{74, PionJoueur}, {52, PionOrdi}});
    jeu.NomFichier = "/tmp/Finale.dam";
    const Releve avantLaPerte = Relever();
    plateforme.reponses = {Reponse::Oui};
    ASSERT_EQ(GlisserPiece(jeu, 74, 63), Glisse::Jouee);
    ASSERT_EQ(TextesBoites(), std::vector<std::string>{TextePerdu});
    ASSERT_EQ(jeu.Plateau[1], PionOrdi) << "a new game has begun";
    ASSERT_EQ(jeu.TasJoueur, 0);
    EXPECT_EQ(jeu.Caption, "Quadrelle");
    EXPECT_TRUE(jeu.MenuAnnuler.Enabled);
    EXPECT_FALSE(jeu.PartieModifiee);

    Annuler();
    ComparerA(avantLaPerte);
    EXPECT_EQ(jeu.NomFichier, "/tmp/Finale.dam");
    EXPECT_EQ(jeu.Caption, "Quadrelle [Finale.dam]");
    EXPECT_TRUE(jeu.PartieModifiee);
    EXPECT_TRUE(jeu.MenuRetablir.Enabled);

    Retablir();
    EXPECT_EQ(jeu.Plateau[1], PionOrdi);
    EXPECT_EQ(jeu.TasJoueur, 0);
    EXPECT_TRUE(jeu.NomFichier.empty());
    EXPECT_EQ(jeu.Caption, "Quadrelle");

    JouerUnTour();
    Annuler();
    EXPECT_EQ(jeu.TasOrdi, 0) << "the new game's first turn";
    EXPECT_EQ(jeu.Plateau[61], PionJoueur);
    EXPECT_FALSE(jeu.MenuAnnuler.Enabled) << "the ended game is forgotten";
}

// An imported game lost and its last move taken back: the caption names the file it came
// from again, and a .dam is still never written over it.
TEST_F(Reprise, LeCoupPerdantDUnePartieImporteeSeRepriseAvecSonNom) {
    CommencerAvecUnTourAvant({{74, PionJoueur}, {52, PionOrdi}});
    jeu.NomImporte = "/tmp/Finale.pdn";
    plateforme.reponses = {Reponse::Oui};
    ASSERT_EQ(GlisserPiece(jeu, 74, 63), Glisse::Jouee);
    ASSERT_EQ(jeu.Caption, "Quadrelle");

    Annuler();
    EXPECT_EQ(jeu.Caption, "Quadrelle [Finale.pdn]");
    EXPECT_TRUE(jeu.NomFichier.empty());
    Retablir();
    EXPECT_EQ(jeu.Caption, "Quadrelle");
}

// A different move played after taking the losing one back: the ended game goes on, and the
// new game is forgotten.
TEST_F(Reprise, LaPartieFinieRepriseContinue) {
    CommencerAvecUnTourAvant({{74, PionJoueur}, {52, PionOrdi}});
    plateforme.reponses = {Reponse::Oui};
    ASSERT_EQ(GlisserPiece(jeu, 74, 63), Glisse::Jouee);
    Annuler();
    ASSERT_EQ(GlisserPiece(jeu, 74, 65), Glisse::Jouee);
    ASSERT_TRUE(jeu.TourJoueur);
    EXPECT_FALSE(jeu.MenuRetablir.Enabled);
    EXPECT_EQ(jeu.Historique.Tours.size(), 3u);
    EXPECT_EQ(jeu.Historique.DebutPartie, 0u);
}

// A game changed by a take-back counts as unsaved, even just after a save.
TEST_F(Reprise, UnePartieRepriseNEstPlusSauvegardee) {
    jeu.DebutPartie();
    JouerUnTour();
    jeu.PartieModifiee = false; // as a save leaves it
    Annuler();
    plateforme.reponses = {Reponse::Non};
    jeu.Cliquer(jeu.MenuNouveau);
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{TexteNonSauvegardee});
    EXPECT_EQ(jeu.Historique.Courant, 0u) << "the game is kept";
}

} // namespace
