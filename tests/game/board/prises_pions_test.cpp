/*
 * Checks which capture a man chooses when several are open, and what the sequence leaves on the
 * board. The computer's man is run through a table at the levels each row names, since its rules
 * grow with the level; the player's man gets a shorter table showing the full rules even at level
 * 1. Both loops simulate, so they compare only board, score and, for the computer, an untouched
 * pile. The last test plays one sequence for real and follows its sounds, drawing and pile.
 */
#include "support/jeu_test.h"

namespace {

using PrisesPions = JeuTest;
// Each jump leaves this mark on the square it starts from, so a sequence of three jumps normally
// leaves three. A square the man comes back to holds the man again.
constexpr std::uint8_t Q = CaseQuittee;

struct Cas {
    const char* raison;
    // The first entry must be the square to play from: the loops pass it to the capture routine.
    // The order of the others has no effect on the result.
    Pieces avant;
    // Levels are grouped by equal outcome, so one position may appear in two rows with different
    // results, such as a capture toward 12 at level 1 and toward 52 at levels 2 and 3.
    int niveaux[3]; // the levels this case holds at (0: none more)
    Pieces apres;   // the pieces and vacated squares the sequence leaves
    int score;
};

// The computer's man stands on the first square of each position.
const Cas CasOrdi[] = {
    {"the first capture in the order -9, -11, +9, +11",
     {{34, PionOrdi}, {23, PionJoueur}, {43, PionJoueur}},
     {1, 2, 3},
     {{12, PionOrdi}, {34, Q}, {43, PionJoueur}},
     3},
    {"level 1 takes the first capture",
     {{34, PionOrdi}, {23, PionJoueur}, {43, PionJoueur}, {61, PionJoueur}},
     {1},
     {{12, PionOrdi}, {34, Q}, {43, PionJoueur}, {61, PionJoueur}},
     3},
    {"levels 2 and 3 prefer a capture that two jumps follow",
     {{34, PionOrdi}, {23, PionJoueur}, {43, PionJoueur}, {61, PionJoueur}},
     {2, 3},
     {{70, PionOrdi}, {34, Q}, {52, Q}, {23, PionJoueur}},
     6},
    {"level 2: two jumps beginning -9",
     {{34, PionOrdi},
      {25, PionJoueur},
      {27, PionJoueur},
      {45, PionJoueur},
      {65, PionJoueur},
      {83, PionJoueur}},
     {1, 2},
     {{38, PionOrdi}, {34, Q}, {16, Q}, {45, PionJoueur}, {65, PionJoueur}, {83, PionJoueur}},
     6},
    {"level 3: three jumps beginning +11 come first",
     {{34, PionOrdi},
      {25, PionJoueur},
      {27, PionJoueur},
      {45, PionJoueur},
      {65, PionJoueur},
      {83, PionJoueur}},
     {3},
     {{92, PionOrdi}, {34, Q}, {56, Q}, {74, Q}, {25, PionJoueur}, {27, PionJoueur}},
     9},
    {"levels 1 and 2 do not look for kings",
     {{34, PionOrdi}, {25, PionJoueur}, {43, DameJoueur}},
     {1, 2},
     {{16, PionOrdi}, {34, Q}, {43, DameJoueur}},
     3},
    {"level 3 takes the king first",
     {{34, PionOrdi}, {25, PionJoueur}, {43, DameJoueur}},
     {3},
     {{52, PionOrdi}, {34, Q}, {25, PionJoueur}},
     7},
    {"level 3 lands on the far row",
     {{74, PionOrdi}, {65, PionJoueur}, {83, PionJoueur}},
     {3},
     {{92, PionOrdi}, {74, Q}, {65, PionJoueur}},
     3},
    {"below level 3 the far row means nothing",
     {{74, PionOrdi}, {65, PionJoueur}, {83, PionJoueur}},
     {1, 2},
     {{56, PionOrdi}, {74, Q}, {83, PionJoueur}},
     3},
    {"levels 2 and 3 land on the side column",
     {{32, PionOrdi}, {23, PionJoueur}, {41, PionJoueur}},
     {2, 3},
     {{50, PionOrdi}, {32, Q}, {23, PionJoueur}},
     3},
    {"level 1 ignores the side column",
     {{32, PionOrdi}, {23, PionJoueur}, {41, PionJoueur}},
     {1},
     {{14, PionOrdi}, {32, Q}, {41, PionJoueur}},
     3},
    {"levels 2 and 3 prefer a safe landing: +11 guarded on both sides",
     {{34, PionOrdi}, {45, PionJoueur}, {23, PionJoueur}, {47, DameOrdi}, {65, PionOrdi}},
     {2, 3},
     {{56, PionOrdi}, {34, Q}, {23, PionJoueur}, {47, DameOrdi}, {65, PionOrdi}},
     3},
    // Going +9 the far side square may stay empty while the near one holds no enemy man;
    // every other direction needs both side squares taken.
    {"+9 is safe with its far side empty and its near side held by a friend",
     {{34, PionOrdi}, {25, PionJoueur}, {43, PionJoueur}, {41, PionOrdi}},
     {2, 3},
     {{52, PionOrdi}, {34, Q}, {25, PionJoueur}, {41, PionOrdi}},
     3},
    {"+9 is not safe with its far side empty and an enemy man on its near side",
     {{34, PionOrdi}, {25, PionJoueur}, {43, PionJoueur}, {41, PionJoueur}, {30, PionJoueur}},
     {2, 3},
     {{16, PionOrdi}, {34, Q}, {43, PionJoueur}, {41, PionJoueur}, {30, PionJoueur}},
     3},
    {"+11 is not safe with its far side empty, even beside a friend",
     {{34, PionOrdi}, {25, PionJoueur}, {45, PionJoueur}, {47, PionOrdi}},
     {2, 3},
     {{16, PionOrdi}, {34, Q}, {45, PionJoueur}, {47, PionOrdi}},
     3},
    {"level 1 does not look at safety",
     {{34, PionOrdi}, {45, PionJoueur}, {23, PionJoueur}, {47, DameOrdi}, {65, PionOrdi}},
     {1},
     {{12, PionOrdi}, {34, Q}, {45, PionJoueur}, {47, DameOrdi}, {65, PionOrdi}},
     3},
    {"two men and a king are worth 13",
     {{34, PionOrdi}, {25, PionJoueur}, {27, DameJoueur}, {47, PionJoueur}},
     {1, 2, 3},
     {{56, PionOrdi}, {34, Q}, {16, Q}, {38, Q}},
     13},
    {"the man crosses its own starting square again",
     {{34, PionOrdi}, {25, PionJoueur}, {27, PionJoueur}, {47, PionJoueur}, {45, PionJoueur}},
     {1, 2, 3},
     {{34, PionOrdi}, {16, Q}, {38, Q}, {56, Q}},
     12},
    {"a man without capture changes nothing",
     {{34, PionOrdi}, {23, PionOrdi}, {45, DameOrdi}},
     {1, 2, 3},
     {{34, PionOrdi}, {23, PionOrdi}, {45, DameOrdi}},
     0},
    {"a square without the computer's man changes nothing",
     {{34, PionJoueur}, {23, PionOrdi}, {45, DameJoueur}},
     {1, 2, 3},
     {{34, PionJoueur}, {23, PionOrdi}, {45, DameJoueur}},
     0},
};

// Level 1 takes the first capture in direction order. Level 2 adds the preference for two jumps,
// the side column and a safe landing; level 3 adds three jumps, a king to take and the far row. In
// the row where +9 is not safe, the man on 30 matters: it blocks the landing behind 41, which
// would otherwise make 34-52-30 a double jump and decide the choice before safety is looked at.
TEST_F(PrisesPions, LesChoixDuPionDeLOrdinateur) {
    jeu.Simulation = true;
    for (const Cas& c : CasOrdi) {
        for (int niveau : c.niveaux) {
            // A row with fewer than three levels has its array filled up with zeros, so the first
            // 0 ends the row.
            if (niveau == 0) break;
            jeu.Niveau = static_cast<std::uint8_t>(niveau);
            // Position writes to the board of jeu, so the expected result has to be copied before
            // the starting position replaces it.
            const TPlateau attendu = Position(jeu, c.apres);
            Position(jeu, c.avant);
            jeu.Score = 0;
            jeu.DirectionPrise = 2; // men ignore it
            jeu.PrisePionOrdi(static_cast<std::uint8_t>(c.avant[0].first));
            // Comparing the whole board also catches a mark left in the wrong place. In the round
            // trip 34-16-38-56-34, the start must be free again for the fourth jump, and it ends
            // up holding the man, not the mark.
            EXPECT_EQ(jeu.Plateau, attendu) << c.raison << ", level " << niveau;
            EXPECT_EQ(jeu.Score, c.score) << c.raison << ", level " << niveau;
            EXPECT_EQ(jeu.TasJoueur, 0) << "the search never feeds the piles";
        }
    }
}

// The player's man follows every rule at every level, its own king rule included.
TEST_F(PrisesPions, LesChoixPrevusDuPionDuJoueur) {
    // The positions mirror rows of the computer's table with the colours exchanged, so the two can
    // be compared: at level 1 the computer's man takes 23 and stops, while the player's man goes
    // 34-52-70. Scores differ too, since a man counts 4 here and a king 9.
    const Cas cas[] = {
        {"every rule at level 1: two jumps first",
         {{34, PionJoueur}, {23, PionOrdi}, {43, PionOrdi}, {61, PionOrdi}},
         {1, 3},
         {{70, PionJoueur}, {34, Q}, {52, Q}, {23, PionOrdi}},
         8},
        {"three jumps at level 1",
         {{34, PionJoueur},
          {25, PionOrdi},
          {27, PionOrdi},
          {45, PionOrdi},
          {65, PionOrdi},
          {83, PionOrdi}},
         {1},
         {{92, PionJoueur}, {34, Q}, {56, Q}, {74, Q}, {25, PionOrdi}, {27, PionOrdi}},
         12},
        {"the king first at every level",
         {{34, PionJoueur}, {25, PionOrdi}, {43, DameOrdi}},
         {1, 2, 3},
         {{52, PionJoueur}, {34, Q}, {25, PionOrdi}},
         9},
        {"two men and a king are worth 17",
         {{34, PionJoueur}, {25, PionOrdi}, {27, DameOrdi}, {47, PionOrdi}},
         {1, 3},
         {{56, PionJoueur}, {34, Q}, {16, Q}, {38, Q}},
         17},
        {"toward row 9 too, the player's own back row",
         {{74, PionJoueur}, {65, PionOrdi}, {83, PionOrdi}},
         {1},
         {{92, PionJoueur}, {74, Q}, {65, PionOrdi}},
         4},
    };
    jeu.Simulation = true;
    for (const Cas& c : cas) {
        for (int niveau : c.niveaux) {
            if (niveau == 0) break;
            jeu.Niveau = static_cast<std::uint8_t>(niveau);
            const TPlateau attendu = Position(jeu, c.apres);
            Position(jeu, c.avant);
            // Captures add to Score, so without this reset a run would start from the total of the
            // one before.
            jeu.Score = 0;
            jeu.PrisePionJoueur(static_cast<std::uint8_t>(c.avant[0].first));
            EXPECT_EQ(jeu.Plateau, attendu) << c.raison << ", level " << niveau;
            EXPECT_EQ(jeu.Score, c.score) << c.raison << ", level " << niveau;
        }
    }
}

// For real, each jump is heard and drawn, and every piece taken goes on the player's pile,
// a king twice.
TEST_F(PrisesPions, EnVraiLesPiecesPrisesVontAuTas) {
    // Each landing offers a single capture, 34-16-38-56, so the path is the same at every level
    // and the test needs to set none.
    Placer({{34, PionOrdi}, {25, PionJoueur}, {27, DameJoueur}, {47, PionJoueur}});
    // Starting from 3 shows that the pile is added to, not replaced: a man, a king and a man make
    // 3 + 1 + 2 + 1 = 7.
    jeu.TasJoueur = 3;
    jeu.PrisePionOrdi(34);
    EXPECT_EQ(jeu.Score, 13);
    EXPECT_EQ(jeu.TasJoueur, 7);
    EXPECT_EQ(plateforme.sons, (std::vector<std::string>{"Ping", "Ping", "Ping"}));
    // Three squares per jump: landing, square left, piece taken. Square 16 comes up twice, first
    // as the landing of one jump and then as the start of the next.
    EXPECT_EQ(plateforme.casesDessinees, (std::vector<int>{16, 34, 25, 38, 16, 27, 56, 38, 47}));
}

} // namespace
