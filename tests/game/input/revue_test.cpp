#include "game/input/saisie.h"

#include <algorithm>
#include <functional>

namespace {

constexpr const char* Revoir = "&Revoir position des pions avant jeu de l'adversaire";
constexpr const char* Retour = "&Retour au jeu";

// A game whose player's move is answered by the real computer's turn, and then reviewed.
class Revue : public Saisie {
protected:
    // Lays the pieces with the piles that go with them, and plays the player's move.
    void JouerPuisLaisserRepondre(const Cases& pieces, int origine, int arrivee) {
        Commencer(pieces);
        CompterTas(pieces);
        jeu.ArretAvantOrdinateur = false;
        ASSERT_EQ(GlisserPiece(jeu, origine, arrivee), Glisse::Jouee);
        ASSERT_TRUE(jeu.TourJoueur);
    }
    void Cliquer() { jeu.Cliquer(jeu.MenuRevoir); }
};

// The computer's man on 3 takes 14 and 34 and lands on 43. The review shows the board as
// the player left it, with the pile as it was then; the return brings back the game, the
// marks of the computer's move with it.
TEST_F(Revue, LaRevueMontreLesPionsPrisEtLeRetourLesReprend) {
    JouerPuisLaisserRepondre(
        {{3, PionOrdi}, {14, PionJoueur}, {34, PionJoueur}, {96, PionJoueur}}, 96, 85);
    ASSERT_EQ(jeu.Plateau[43], PionOrdi);
    ASSERT_EQ(jeu.TasJoueur, 19);
    const TPlateau jeuEnCours = jeu.Plateau;
    const int repeints = plateforme.repeints;

    Cliquer();
    EXPECT_EQ(jeu.MenuRevoir.Caption, Retour);
    EXPECT_EQ(jeu.Plateau, jeu.PlateauAvant);
    EXPECT_EQ(jeu.Plateau[3], PionOrdi);
    EXPECT_EQ(jeu.Plateau[14], PionJoueur);
    EXPECT_EQ(jeu.Plateau[34], PionJoueur);
    EXPECT_EQ(jeu.Plateau[85], PionJoueur);
    EXPECT_EQ(jeu.Plateau[96], Vide) << "the position holds no mark";
    EXPECT_EQ(jeu.TasJoueur, 17);
    EXPECT_EQ(jeu.TasOrdi, 19);
    EXPECT_EQ(plateforme.casesDessinees.back(), ToutLeDamier);
    EXPECT_EQ(plateforme.repeints, repeints + 1);

    Cliquer();
    EXPECT_EQ(jeu.MenuRevoir.Caption, Revoir);
    EXPECT_EQ(jeu.Plateau, jeuEnCours);
    EXPECT_EQ(jeu.TasJoueur, 19);
    EXPECT_EQ(jeu.TasOrdi, 19);
    EXPECT_EQ(plateforme.casesDessinees.back(), ToutLeDamier);
    EXPECT_EQ(plateforme.repeints, repeints + 2);
    EXPECT_TRUE(plateforme.boites.empty());
}

// The player's man that reached row 0 was crowned when the computer's turn began, before the
// position was kept: the review shows a king, and the pile one piece smaller.
TEST_F(Revue, LePionCouronneSeRevoitEnDame) {
    JouerPuisLaisserRepondre({{12, PionJoueur}, {90, PionJoueur}, {50, PionOrdi}}, 12, 1);
    Cliquer();
    EXPECT_EQ(jeu.Plateau[1], DameJoueur);
    EXPECT_EQ(jeu.Plateau[50], PionOrdi);
    EXPECT_EQ(jeu.TasJoueur, 17);
}

// What the review switches off and on; "Sauvegarder sous..." saves the position shown.
TEST_F(Revue, LesArticlesPendantLaRevue) {
    JouerPuisLaisserRepondre({{63, PionJoueur}, {50, PionOrdi}}, 63, 54);
    jeu.NomFichier = "/tmp/Partie.dam";
    jeu.MenuSauvegarder.Enabled = true;
    jeu.ImageDessinMouseMove(4 * T() + 3, 5 * T() + 3); // the hover shows the man on 54
    ASSERT_TRUE(jeu.ImagePionB.Visible);
    Cliquer();
    EXPECT_FALSE(jeu.MenuSauvegarder.Enabled);
    EXPECT_FALSE(jeu.MenuOuvrir.Enabled);
    EXPECT_TRUE(jeu.MenuSauvegardersous.Enabled);
    EXPECT_TRUE(jeu.MenuRevoir.Enabled);
    EXPECT_FALSE(jeu.ImageDessin.Enabled);
    EXPECT_FALSE(jeu.Minuterie1.Enabled);
    EXPECT_TRUE(jeu.TourJoueur);
    // The picture of a piece of the game put aside would still take a piece of the shown one.
    for (const TImage* image : {&jeu.ImagePionB, &jeu.ImagePionN, &jeu.ImageDameB, &jeu.ImageDameN})
        EXPECT_FALSE(image->Visible);
    EXPECT_FALSE(jeu.Shape1.Visible);

    jeu.PanelMessage.Caption.clear();
    Cliquer();
    EXPECT_TRUE(jeu.MenuSauvegarder.Enabled) << "the game has a file";
    EXPECT_TRUE(jeu.MenuOuvrir.Enabled);
    EXPECT_TRUE(jeu.ImageDessin.Enabled);
    EXPECT_TRUE(jeu.Minuterie1.Enabled);
    EXPECT_EQ(jeu.PanelMessage.Caption, "C'est à vous de jouer...");
}

// A king taken in hand and put back leaves DameEnMain set; after the review the man's
// capture is still compulsory.
TEST_F(Revue, LaPriseDuPionResteObligatoireApresLaRevue) {
    Commencer({{98, DameJoueur}, {63, PionJoueur}, {54, PionOrdi}});
    jeu.PlateauAvant = jeu.Plateau;
    jeu.MenuRevoir.Enabled = true; // as a computer's turn has left it
    ASSERT_EQ(GlisserPiece(jeu, 98, 98), Glisse::Remise);
    ASSERT_TRUE(jeu.DameEnMain);
    Cliquer();
    Cliquer();
    EXPECT_FALSE(jeu.DameEnMain);
    const auto& preneuses = jeu.CasesPreneuses;
    EXPECT_NE(std::find(preneuses.begin() + 1, preneuses.end(), 63), preneuses.end());
    EXPECT_EQ(GlisserPiece(jeu, 63, 52), Glisse::Remise);
    EXPECT_EQ(TextesBoites(),
              std::vector<std::string>{"Vous êtes obligé(e) de sauter !\nRegardez bien le jeu..."});
    EXPECT_EQ(GlisserPiece(jeu, 63, 45), Glisse::Jouee);
}

// A piece in hand when the review begins (a right click on its picture opens the pop-up
// menu too) goes back to its square, and the return does not lose it.
TEST_F(Revue, UnePieceEnMainRevientSurSaCase) {
    JouerPuisLaisserRepondre({{63, PionJoueur}, {50, PionOrdi}}, 63, 54);
    jeu.ImageDessinMouseMove(4 * T() + 3, 5 * T() + 3);
    jeu.ImagePionBMouseDown(jeu.ImagePionB, 5, 5);
    ASSERT_TRUE(jeu.EnGlissement);
    Cliquer();
    EXPECT_FALSE(jeu.EnGlissement);
    Cliquer();
    EXPECT_EQ(jeu.Plateau[54], PionJoueur);
    EXPECT_EQ(jeu.TasJoueur, 19);
}

// The player's man crowned while the player's pile was empty leaves a side worth 21 pieces:
// its pile stays at 0 and never wraps round to a lost game.
TEST_F(Revue, UneDameDeTropLaisseLeTasAZero) {
    jeu.ReinitialiserPartie();
    Dessiner("-.-.-.-.-."
             ".-o-.-.-.-"
             "-.-.-.-.-."
             "x-.-.-.-.-"
             "-.-.-.-.-."
             ".-.-.-.-.-"
             "-.-o-o-o-o"
             "o-o-o-o-o-"
             "-o-o-o-o-o"
             "o-o-o-o-o-");
    jeu.TasOrdi = 19;
    jeu.DebutTourJoueur();
    ASSERT_EQ(GlisserPiece(jeu, 12, 1), Glisse::Jouee);
    ASSERT_EQ(jeu.Plateau[1], DameJoueur);
    Cliquer();
    EXPECT_EQ(jeu.TasJoueur, 0);
    Cliquer();
    EXPECT_EQ(jeu.TasJoueur, 0);
    EXPECT_TRUE(jeu.TourJoueur);
    EXPECT_TRUE(plateforme.boites.empty());
}

// The review belongs to the player's turn: clicked while the computer plays, it does nothing.
TEST_F(Revue, LesArticlesNeFontRienPendantLeCoupDeLOrdinateur) {
    Commencer({{63, PionJoueur}, {50, PionOrdi}});
    jeu.ArretAvantOrdinateur = false;
    bool clique = false;
    std::string caption;
    bool minuterie = false;
    // Waits, pump after pump, for the computer's turn: the item is enabled from its start.
    std::function<void()> message = [&] {
        if (jeu.TourJoueur) return plateforme.messages.push_back(message);
        ASSERT_TRUE(jeu.MenuRevoir.Enabled);
        Cliquer();
        clique = true;
        caption = jeu.MenuRevoir.Caption;
        minuterie = jeu.Minuterie1.Enabled;
    };
    plateforme.messages.push_back(message);
    ASSERT_EQ(GlisserPiece(jeu, 63, 54), Glisse::Jouee);
    ASSERT_TRUE(clique);
    EXPECT_EQ(caption, Revoir);
    EXPECT_TRUE(minuterie);
    EXPECT_EQ(jeu.Plateau[54], PionJoueur);
    EXPECT_NE(jeu.Plateau[50], PionOrdi) << "the computer played its move";
    EXPECT_TRUE(jeu.TourJoueur);
}

// A new game ends the review: the items, the timer and the board are the game's again.
TEST_F(Revue, UneNouvellePartieFinitLaRevue) {
    JouerPuisLaisserRepondre({{63, PionJoueur}, {50, PionOrdi}}, 63, 54);
    Cliquer();
    ASSERT_EQ(jeu.MenuRevoir.Caption, Retour);
    plateforme.reponses = {Reponse::Oui, Reponse::Oui};
    jeu.MenuNouveauClick(&jeu.MenuNouveau);
    EXPECT_EQ(jeu.MenuRevoir.Caption, Revoir);
    EXPECT_FALSE(jeu.MenuRevoir.Enabled);
    EXPECT_TRUE(jeu.MenuOuvrir.Enabled);
    EXPECT_TRUE(jeu.Minuterie1.Enabled);
    EXPECT_TRUE(jeu.ImageDessin.Enabled);
    EXPECT_EQ(jeu.Plateau[61], PionJoueur);
    EXPECT_EQ(jeu.Plateau[54], Vide);
}

} // namespace
