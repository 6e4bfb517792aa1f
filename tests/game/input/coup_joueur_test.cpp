/*
 * Drags the player's pieces from square to square and checks what each drop does: move played,
 * piece put back, reminder shown, or capture to be continued. GlisserPiece performs a whole press,
 * move and release and reports the outcome, which the tests compare with the board, the pile of
 * taken pieces, the sounds and the boxes. Tables cover single drops; the tests after them follow a
 * capture over several drops, where RaflePion or RafleDame holds the square of the piece that must
 * go on. The last one interrupts a move with a new game.
 */
#include "game/input/saisie.h"

namespace {

const std::string Rappel = "Vous êtes obligé(e) de sauter !\nRegardez bien le jeu...";

// One drag and its expected result. Squares are board indices, tens for the row and units for the
// column, so a diagonal step changes the index by 9 or 11.
struct Chute {
    const char* raison;
    Cases pieces;
    int origine, arrivee;
    // Remise is a piece put back, with or without the reminder; Jouee is a drop that stands.
    Glisse attendu;
    bool rappel; // "Coucou" and the warning box, then the piece goes back
    // What the pile of taken computer pieces holds after the drop: a man adds one, a king two.
    std::uint8_t tasOrdi;
    Cases apres; // cells checked once the drop is over
};

class CoupJoueur : public Saisie {
protected:
    // Runs one row of either table from a fresh position.
    void Jouer(const Chute& c) {
        SCOPED_TRACE(c.raison);
        Commencer(c.pieces);
        EXPECT_EQ(GlisserPiece(jeu, c.origine, c.arrivee), c.attendu);
        const auto rappels =
            c.rappel ? std::vector<std::string>{Rappel} : std::vector<std::string>{};
        EXPECT_EQ(TextesBoites(), rappels);
        const auto sons = c.rappel ? std::vector<std::string>{"Coucou", "Ping"}
                                   : std::vector<std::string>{"Ping"};
        // A drop makes one write that sounds: the piece back, or the piece on its new square.
        EXPECT_EQ(plateforme.sons, sons);
        EXPECT_EQ(jeu.TasOrdi, c.tasOrdi);
        for (auto [carre, code] : c.apres) EXPECT_EQ(jeu.Plateau[carre], code) << "case " << carre;
        // Holds because no row leaves the moved piece a further capture. The first jump of a
        // longer one also returns Jouee but keeps the turn, so such a case belongs in a test of
        // its own.
        EXPECT_EQ(jeu.MainPassee, c.attendu == Glisse::Jouee);
        EXPECT_FALSE(jeu.EnGlissement);
    }
};

// The reminder comes only when the drop would have been a legal step and a capture is due; a drop
// that is wrong anyway, such as 63 to 30, goes back with just the "Ping". In the last row the man
// on 67 could take 56, 34 and 14 by way of 45, 23 and 5, yet the single capture by 63 stands: the
// level in use here does not demand the longest one.
TEST_F(CoupJoueur, ChutesDUnPion) {
    const Chute chutes[] = {
        {"released where it was pressed",
         {{63, PionJoueur}},
         63,
         63,
         Glisse::Remise,
         false,
         0,
         {{63, PionJoueur}}},
        {"one step backwards",
         {{63, PionJoueur}},
         63,
         72,
         Glisse::Remise,
         false,
         0,
         {{63, PionJoueur}, {72, Vide}}},
        {"two squares forward over an empty square",
         {{63, PionJoueur}},
         63,
         45,
         Glisse::Remise,
         false,
         0,
         {{63, PionJoueur}, {45, Vide}}},
        {"onto a light square",
         {{63, PionJoueur}},
         63,
         53,
         Glisse::Remise,
         false,
         0,
         {{63, PionJoueur}, {53, HorsJeu}}},
        {"onto its own piece",
         {{63, PionJoueur}, {54, PionJoueur}},
         63,
         54,
         Glisse::Remise,
         false,
         0,
         {{63, PionJoueur}, {54, PionJoueur}}},
        {"a step forward",
         {{63, PionJoueur}},
         63,
         54,
         Glisse::Jouee,
         false,
         0,
         {{63, CaseQuittee}, {54, PionJoueur}}},
        {"a step forward while it could capture",
         {{63, PionJoueur}, {52, PionOrdi}},
         63,
         54,
         Glisse::Remise,
         true,
         0,
         {{63, PionJoueur}, {54, Vide}, {52, PionOrdi}}},
        {"a capture forwards",
         {{63, PionJoueur}, {52, PionOrdi}},
         63,
         41,
         Glisse::Jouee,
         false,
         1,
         {{63, CaseQuittee}, {52, Vide}, {41, PionJoueur}}},
        {"a capture backwards",
         {{63, PionJoueur}, {74, PionOrdi}},
         63,
         85,
         Glisse::Jouee,
         false,
         1,
         {{74, Vide}, {85, PionJoueur}}},
        {"taking a king counts two",
         {{63, PionJoueur}, {52, DameOrdi}},
         63,
         41,
         Glisse::Jouee,
         false,
         2,
         {{52, Vide}, {41, PionJoueur}}},
        {"jumping its own piece",
         {{63, PionJoueur}, {52, PionJoueur}},
         63,
         41,
         Glisse::Remise,
         false,
         0,
         {{63, PionJoueur}, {52, PionJoueur}, {41, Vide}}},
        {"a jump of three squares",
         {{63, PionJoueur}, {52, PionOrdi}},
         63,
         30,
         Glisse::Remise,
         false,
         0,
         {{63, PionJoueur}, {52, PionOrdi}}},
        {"taking one where another man could take three",
         {{63, PionJoueur},
          {52, PionOrdi},
          {67, PionJoueur},
          {56, PionOrdi},
          {34, PionOrdi},
          {14, PionOrdi}},
         63,
         41,
         Glisse::Jouee,
         false,
         1,
         {{52, Vide}, {41, PionJoueur}, {56, PionOrdi}}},
    };
    for (const Chute& c : chutes) Jouer(c);
}

// A king's drop depends on what lies between the two squares of the diagonal. From 63 to 27 it
// crosses 54, 45 and 36: all empty makes a move, one computer piece with the rest empty makes a
// capture, and two computer pieces or one of its own send it back. With 54 and 36 both occupied it
// returns without the reminder although a capture is due, because the drop is not a legal move
// either.
TEST_F(CoupJoueur, ChutesDUneDame) {
    const Chute chutes[] = {
        {"four squares along a free diagonal",
         {{63, DameJoueur}},
         63,
         27,
         Glisse::Jouee,
         false,
         0,
         {{63, CaseQuittee}, {27, DameJoueur}}},
        {"one step backwards",
         {{63, DameJoueur}},
         63,
         74,
         Glisse::Jouee,
         false,
         0,
         {{74, DameJoueur}}},
        {"the same four squares while it could capture",
         {{63, DameJoueur}, {74, PionOrdi}},
         63,
         27,
         Glisse::Remise,
         true,
         0,
         {{63, DameJoueur}, {27, Vide}, {74, PionOrdi}}},
        {"over two computer pieces side by side",
         {{63, DameJoueur}, {54, PionOrdi}, {45, PionOrdi}},
         63,
         36,
         Glisse::Remise,
         false,
         0,
         {{63, DameJoueur}, {54, PionOrdi}, {45, PionOrdi}}},
        {"over two computer pieces apart, a capture being due",
         {{63, DameJoueur}, {54, PionOrdi}, {36, PionOrdi}},
         63,
         27,
         Glisse::Remise,
         false,
         0,
         {{63, DameJoueur}, {54, PionOrdi}, {36, PionOrdi}}},
        {"over its own piece",
         {{63, DameJoueur}, {45, PionJoueur}},
         63,
         27,
         Glisse::Remise,
         false,
         0,
         {{63, DameJoueur}, {45, PionJoueur}}},
        {"off every diagonal",
         {{63, DameJoueur}},
         63,
         65,
         Glisse::Remise,
         false,
         0,
         {{63, DameJoueur}}},
        {"onto a computer piece",
         {{63, DameJoueur}, {27, PionOrdi}},
         63,
         27,
         Glisse::Remise,
         false,
         0,
         {{63, DameJoueur}, {27, PionOrdi}}},
        {"taking a man and landing three squares behind it",
         {{63, DameJoueur}, {54, PionOrdi}},
         63,
         27,
         Glisse::Jouee,
         false,
         1,
         {{54, Vide}, {27, DameJoueur}}},
        {"taking a king from afar",
         {{63, DameJoueur}, {45, DameOrdi}},
         63,
         36,
         Glisse::Jouee,
         false,
         2,
         {{45, Vide}, {36, DameJoueur}}},
    };
    for (const Chute& c : chutes) Jouer(c);
}

// The man jumps 52 to land on 41, then 32 to land on 23. The turn must stay with the player
// between the two drops.
TEST_F(CoupJoueur, RafleDUnPionJusquAuBout) {
    Commencer({{63, PionJoueur}, {52, PionOrdi}, {32, PionOrdi}, {67, PionJoueur}});
    ASSERT_EQ(GlisserPiece(jeu, 63, 41), Glisse::Jouee);
    EXPECT_EQ(jeu.PanelMessage.Caption, "Vous pouvez sauter de nouveau !");
    EXPECT_EQ(jeu.RaflePion, 41);
    EXPECT_FALSE(jeu.MainPassee);
    EXPECT_EQ(jeu.Plateau[52], Vide); // the taken man leaves at once

    // Only the capturing man can be taken in hand, and it must take again.
    EXPECT_EQ(GlisserPiece(jeu, 67, 56), Glisse::SansImage);
    // Empties the record so that the comparison below sees only the sounds of the refused drop.
    plateforme.sons.clear();
    // 41 to 30 is an ordinary step forward, legal but for the capture still due, hence the
    // reminder.
    EXPECT_EQ(GlisserPiece(jeu, 41, 30), Glisse::Remise);
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{Rappel});
    EXPECT_EQ(plateforme.sons, (std::vector<std::string>{"Coucou", "Ping"}));

    ASSERT_EQ(GlisserPiece(jeu, 41, 23), Glisse::Jouee);
    EXPECT_TRUE(jeu.MainPassee);
    EXPECT_EQ(jeu.TasOrdi, 2);
    EXPECT_EQ(jeu.Plateau[23], PionJoueur);
}

// The king takes 54 and must land on 36 to go on: from there 25 lies next on the other diagonal,
// with 14 free behind it. From 45, the nearer landing, no diagonal reaches 25.
TEST_F(CoupJoueur, RafleDUneDameSansRappel) {
    Commencer({{63, DameJoueur}, {54, PionOrdi}, {25, PionOrdi}});
    ASSERT_EQ(GlisserPiece(jeu, 63, 36), Glisse::Jouee);
    EXPECT_EQ(jeu.RafleDame, 36);
    EXPECT_EQ(jeu.PanelMessage.Caption, "Vous pouvez sauter de nouveau !");
    // A king's plain move in the middle of its sequence goes back without a word.
    EXPECT_EQ(GlisserPiece(jeu, 36, 47), Glisse::Remise);
    // This is where a king differs from a man, whose plain step during a capture brings up the
    // box.
    EXPECT_TRUE(plateforme.boites.empty());
    ASSERT_EQ(GlisserPiece(jeu, 36, 14), Glisse::Jouee);
    EXPECT_TRUE(jeu.MainPassee);
    EXPECT_EQ(jeu.TasOrdi, 2);
}

// The press itself refuses any piece but the one that must go on capturing, whatever picture
// the mouse reaches.
TEST_F(CoupJoueur, PendantUneRafleLAppuiNePrendQueLaPieceQuiSaute) {
    Commencer({{63, PionJoueur}, {52, PionOrdi}, {32, PionOrdi}, {67, PionJoueur}});
    ASSERT_EQ(GlisserPiece(jeu, 63, 41), Glisse::Jouee);
    // Places the picture by hand inside square 67 (column 7, row 6), since moving the mouse there
    // would not bring it up during the capture.
    jeu.ImagePionB.Left = 7 * T() + 10;
    jeu.ImagePionB.Top = 6 * T() + 10;
    jeu.ImagePionBMouseDown(jeu.ImagePionB, 5, 5);
    EXPECT_FALSE(jeu.EnGlissement);
    EXPECT_EQ(jeu.Plateau[67], PionJoueur);
    // The release that follows a refused press must change nothing either: no piece dropped, and
    // the capture still waiting on 41.
    jeu.ImagePionBMouseUp(jeu.ImagePionB);
    EXPECT_EQ(jeu.Plateau[67], PionJoueur);
    EXPECT_EQ(jeu.RaflePion, 41);
}

// A man that reaches the far row and can take again goes on as a man.
TEST_F(CoupJoueur, UnPionSurLaDerniereLigneContinueSaRafle) {
    // The man takes 14 and lands on 3, in the far row, then takes 12 backwards and lands on 21. It
    // is still a man at the end, so passing through that row does not crown it.
    Commencer({{25, PionJoueur}, {14, PionOrdi}, {12, PionOrdi}});
    ASSERT_EQ(GlisserPiece(jeu, 25, 3), Glisse::Jouee);
    EXPECT_EQ(jeu.Plateau[3], PionJoueur);
    EXPECT_EQ(jeu.RaflePion, 3);
    ASSERT_EQ(GlisserPiece(jeu, 3, 21), Glisse::Jouee);
    EXPECT_TRUE(jeu.MainPassee);
    EXPECT_EQ(jeu.Plateau[21], PionJoueur);
}

TEST_F(CoupJoueur, LeRappelEstUnAvertissementAUnBouton) {
    jeu.RappelPrise();
    // Stops the test here if no box was shown, as the lines below read the first one.
    ASSERT_EQ(plateforme.boites.size(), 1u);
    EXPECT_EQ(plateforme.boites[0].type, TypeBoite::Avertissement);
    EXPECT_EQ(plateforme.boites[0].titre, "Avertissement");
    EXPECT_EQ(plateforme.boites[0].boutons, Boutons::OK);
    EXPECT_EQ(plateforme.boites[0].texte, Rappel);
    EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Coucou"});
}

// A completed move really starts the computer's turn.
TEST_F(CoupJoueur, UnCoupJoueDonneLaMainALOrdinateur) {
    Commencer({{63, PionJoueur}, {12, PionOrdi}});
    // Lets the turn pass on to the computer, which has the man on 12 to answer with.
    jeu.ArretAvantOrdinateur = false;
    ASSERT_EQ(GlisserPiece(jeu, 63, 54), Glisse::Jouee);
    EXPECT_TRUE(jeu.PartieModifiee);
    EXPECT_TRUE(jeu.MenuRevoir.Enabled);
    EXPECT_EQ(jeu.RaflePion, 0);
}

// A new game started by a message handled during the move (at the press, when the taken
// man leaves, when the man lands) ends the move there: nothing of it reaches the new game.
TEST_F(CoupJoueur, UneNouvellePartiePendantLeCoupLArrete) {
    // A second form on its own platform supplies the opening board to compare with, untouched by
    // the moves played on the first.
    PlateformeSansEcran autre;
    TFeuilleDamier depart(autre);
    depart.PoserPositionDepart();
    // The number of the message that starts the new game, so that each pass interrupts the move at
    // a later point.
    for (int pompe = 1; pompe <= 3; ++pompe) {
        SCOPED_TRACE(pompe);
        // 43 is empty in a new game: a piece put back there would show.
        Commencer({{43, PionJoueur}, {32, PionOrdi}, {12, PionOrdi}});
        int reste = pompe;
        // Each run counts down and queues itself again until the count is used up. With pompe at 3
        // the first two runs leave 2 and 1, and the third starts the new game. It holds references
        // to reste and to itself, so no copy may stay queued once this pass ends.
        std::function<void()> message = [&] {
            if (--reste == 0) jeu.DebutPartie();
            else plateforme.messages.push_back(message);
        };
        plateforme.messages.push_back(message);
        GlisserPiece(jeu, 43, 21);
        // Proves that the new game did start during the move; without it, a move that handled too
        // few messages would be misread in the checks below.
        EXPECT_EQ(reste, 0);
        EXPECT_EQ(jeu.Plateau, depart.Plateau);
        EXPECT_EQ(jeu.TasOrdi, 0);
        // The jump from 43 to 21 could be followed by one over 12, so a move that carried on would
        // leave 21 here and a taken man in the pile.
        EXPECT_EQ(jeu.RaflePion, 0);
        EXPECT_EQ(jeu.PanelMessage.Caption, "C'est à vous de jouer...");
        EXPECT_FALSE(jeu.EnGlissement);
        // Drops whatever is still queued before the variables it refers to go out of scope.
        plateforme.messages.clear();
    }
}

} // namespace
