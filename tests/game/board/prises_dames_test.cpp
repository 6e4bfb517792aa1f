/*
 * Plays capture sequences of kings on small positions and compares the whole board and the score
 * with written-out results. One loop runs the table, choosing the computer's or the player's
 * routine from the code on the first square; separate tests cover the direction left behind, a
 * turn that changes hands, and the pile, sound and drawing of a real capture. Squares are numbered
 * row times ten plus column, so diagonal neighbours differ by 9 or 11.
 */
#include "support/jeu_test.h"

namespace {

using PrisesDames = JeuTest;
// Marks a square the king left during its sequence, its start included. The square of a piece
// taken becomes Vide instead, and squares merely flown over get no mark.
constexpr std::uint8_t Q = CaseQuittee;
constexpr std::uint8_t PM = PionJoueur, PK = DameJoueur, CM = PionOrdi, CK = DameOrdi;

// The king stands on the first square of each position; its code tells whose it is.
struct Cas {
    const char* raison;
    Pieces avant;
    std::vector<int> niveaux;
    // 0 leaves the king free. Otherwise the computer's king may take only in that direction, while
    // the player's king is only barred from the opposite one: after 1 (+9) it cannot take toward
    // -9, so from 45 it passes over 36 and takes 34.
    std::uint8_t directionPrise;
    Pieces apres;
    // A man is worth 3 to the computer and 4 to the player, a king 7 and 9: a man, a king and a
    // man give the player 4 + 9 + 4 = 17.
    int score;
};

const Cas Table[] = {
    {"level 1 lands right behind", {{45, CK}, {34, PM}}, {1, 2}, 0, {{23, CK}, {45, Q}}, 3},
    {"level 2 avoids a landing a man can take back",
     {{45, CK}, {34, PM}, {14, PM}},
     {2, 3},
     0,
     {{12, CK}, {45, Q}, {14, PM}},
     3},
    {"level 1 lands behind and goes on",
     {{45, CK}, {34, PM}, {14, PM}},
     {1},
     0,
     {{5, CK}, {45, Q}, {23, Q}},
     6},
    {"levels 2 and 3 land on the side column",
     {{56, CK}, {47, PM}},
     {2, 3},
     0,
     {{29, CK}, {56, Q}},
     3},
    {"level 1 ignores the side column", {{56, CK}, {47, PM}}, {1}, 0, {{38, CK}, {56, Q}}, 3},
    {"a king taken is worth 7", {{45, CK}, {34, PK}}, {1}, 0, {{23, CK}, {45, Q}}, 7},
    {"never two pieces in a row",
     {{45, PK}, {34, CM}, {23, CM}},
     {1, 3},
     0,
     {{45, PK}, {34, CM}, {23, CM}},
     0},
    {"its own piece first ends the diagonal",
     {{45, CK}, {34, CM}, {23, PM}},
     {1, 3},
     0,
     {{45, CK}, {34, CM}, {23, PM}},
     0},
    {"the computer's king only in the direction asked",
     {{45, CK}, {36, PM}},
     {1},
     2,
     {{45, CK}, {36, PM}},
     0},
    {"the computer's king in any direction", {{45, CK}, {36, PM}}, {1}, 0, {{27, CK}, {45, Q}}, 3},
    {"the player's king never takes back the way it came",
     {{45, PK}, {36, CM}, {34, CM}},
     {1},
     1,
     {{23, PK}, {45, Q}, {36, CM}},
     4},
    {"the player's king free at first",
     {{45, PK}, {36, CM}, {34, CM}},
     {1},
     0,
     {{27, PK}, {45, Q}, {34, CM}},
     4},
    {"the computer's king turns back over its own start",
     {{56, CK}, {47, PM}, {65, PM}},
     {1},
     0,
     {{74, CK}, {56, Q}, {38, Q}},
     6},
    {"the player's king stops instead",
     {{56, PK}, {47, CM}, {65, CM}},
     {1},
     0,
     {{38, PK}, {56, Q}, {65, CM}},
     4},
    {"three men by the player's king",
     {{45, PK}, {34, CM}, {14, CM}, {16, CM}},
     {1},
     0,
     {{27, PK}, {45, Q}, {23, Q}, {5, Q}},
     12},
    {"two men and a king by the player's king",
     {{45, PK}, {34, CM}, {14, CK}, {16, CM}},
     {1},
     0,
     {{27, PK}, {45, Q}, {23, Q}, {5, Q}},
     17},
};

TEST_F(PrisesDames, LesSequencesDesDames) {
    jeu.Simulation = true;
    for (const Cas& c : Table) {
        for (int niveau : c.niveaux) {
            jeu.Niveau = static_cast<std::uint8_t>(niveau);
            // The expected board is copied out first, because the next call sets up the starting
            // position in the same jeu.
            const TPlateau attendu = Position(jeu, c.apres);
            Position(jeu, c.avant);
            // Score and direction are set again for each run: captures add to the one, and a
            // sequence changes the other.
            jeu.Score = 0;
            jeu.DirectionPrise = c.directionPrise;
            const auto carre = static_cast<std::uint8_t>(c.avant[0].first);
            if (c.avant[0].second == DameOrdi) jeu.PriseDameOrdi(carre);
            else jeu.PriseDameJoueur(carre);
            EXPECT_EQ(jeu.Plateau, attendu) << c.raison << ", level " << niveau;
            EXPECT_EQ(jeu.Score, c.score) << c.raison << ", level " << niveau;
        }
    }
}

TEST_F(PrisesDames, LaDirectionApresLaSequence) {
    jeu.Simulation = true;
    Placer({{45, PK}, {34, CM}});
    jeu.DirectionPrise = 0;
    jeu.PriseDameJoueur(45);
    EXPECT_EQ(jeu.DirectionPrise, 4); // the direction of its last capture
    Placer({{45, CK}, {34, PM}});
    // 4 is -11, the way from 45 to 34, so this king is allowed its capture. Unlike the player's
    // king, it leaves 0 behind.
    jeu.DirectionPrise = 4;
    jeu.PriseDameOrdi(45);
    EXPECT_EQ(jeu.DirectionPrise, 0);
}

TEST_F(PrisesDames, RienQuandLeJoueurADejaLaMain) {
    jeu.Simulation = true;
    Placer({{45, CK}, {34, PM}});
    const TPlateau avant = jeu.Plateau;
    // The position offers a capture worth 3, so only the turn can explain an unchanged board and
    // score.
    jeu.TourJoueur = true;
    jeu.PriseDameOrdi(45);
    EXPECT_EQ(jeu.Plateau, avant);
    EXPECT_EQ(jeu.Score, 0);
}

// A handler that gives the player the turn in the middle of a sequence ends it after the
// capture under way; what was taken stays taken.
TEST_F(PrisesDames, LaSequenceSArreteQuandLeJoueurPrendLaMain) {
    jeu.Simulation = true;
    Placer({{45, CK}, {34, PM}, {14, PM}});
    // Runs when messages are handled during the first capture. Without it a king landing on 23
    // would go on over 14 to 5 for 6 points, as in the table's level 1 row.
    plateforme.messages.push_back([this] { jeu.TourJoueur = true; });
    jeu.PriseDameOrdi(45);
    EXPECT_EQ(jeu.Plateau[23], DameOrdi);
    EXPECT_EQ(jeu.Plateau[34], Vide);
    EXPECT_EQ(jeu.Plateau[14], PionJoueur);
    EXPECT_EQ(jeu.Score, 3);
}

// For real, the king taken goes on the player's pile twice, and only the landing is heard.
TEST_F(PrisesDames, EnVraiUneDamePriseCompteDouble) {
    Placer({{45, CK}, {34, PK}});
    jeu.PriseDameOrdi(45);
    EXPECT_EQ(jeu.Score, 7);
    EXPECT_EQ(jeu.TasJoueur, 2);
    EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Ping"});
    // The order is the landing square, the square left, then the square of the piece taken.
    EXPECT_EQ(plateforme.casesDessinees, (std::vector<int>{23, 45, 34}));
}

} // namespace
