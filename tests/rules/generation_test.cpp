/*
 * Pins the move generator to fixed positions, then checks it against itself where the lists are
 * too long to write out. FEN positions go through GenererCoups, and the moves are compared as
 * notation, as the position left by Jouer, or as a bare count against CompterLegaux. The first two
 * tests have their answers written out; the long-list and counting tests look instead for
 * duplicates, piece totals and agreement between two ways of counting.
 */
#include "rules/outils.h"

namespace {

using namespace Dames;

// A position and the moves it allows, as Notes writes them. The vectors are compared element by
// element, so the lists must be in string order, not number order: 46x10 and 46x14 come before
// 46x2.
struct Cas {
    const char* regle;
    const char* fen;
    std::vector<std::string> officielles; // sorted
    std::vector<std::string> classiques;  // sorted
};

// Each row is a rule: the legal moves under the official rules and under the game's own.
const Cas LesRegles[] = {
    {"men step forward only, White up the board",
     "W:W33:B3",
     {"33-28", "33-29"},
     {"33-28", "33-29"}},
    {"men step forward only, Black down the board",
     "B:W48:B18",
     {"18-22", "18-23"},
     {"18-22", "18-23"}},
    {"a king flies along free diagonals and stops before a piece",
     "W:WK46,28:B3",
     {"28-22", "28-23", "46-32", "46-37", "46-41"},
     {"28-22", "28-23", "46-32", "46-37", "46-41"}},
    {"a man takes backwards too, and a capture due rules out every step",
     "W:W28:B33,3",
     {"28x39"},
     {"28x39"}},
    {"majority: two men rather than one king, a king counting one; the game's rules allow "
     "either",
     "W:W37,40:BK32,34,24,3",
     {"40x20"},
     {"37x28", "40x20"}},
    {"majority between the ways of one man; the game's rules allow either",
     "W:W37:B31,32,23,3",
     {"37x19"},
     {"37x19", "37x26"}},
    {"majority for Black, ending on its far row",
     "B:W33,34,K43:B29,24",
     {"29x49"},
     {"29x40", "29x49"}},
    {"Turkish strike: the man taken on 32 stays until the end, so the king cannot pass it again "
     "to take 38; the game's rules take it off at once and the king crosses 32 twice, or stops "
     "short of the most",
     "W:WK46,19:B32,18,17,38",
     {"46x21", "46x26"},
     {"46x1", "46x11", "46x26", "46x43", "46x49", "46x6", "46x7"}},
    {"a flying king lands on any free square behind the piece taken",
     "W:WK46:B28",
     {"46x10", "46x14", "46x19", "46x23", "46x5"},
     {"46x10", "46x14", "46x19", "46x23", "46x5"}},
    {"a king must land where it can take again: officially for the most, in the game because "
     "a piece that can take again must",
     "W:WK46:B28,13",
     {"46x2", "46x8"},
     {"46x10", "46x14", "46x2", "46x23", "46x5", "46x8"}},
    {"a man passing its far row mid-capture goes on as a man", "W:W12:B8,9", {"12x14"}, {"12x14"}},
    {"round the diamond either way: the same start, end and pieces, one move",
     "W:W27:B22,23,33,32",
     {"27x27"},
     {"27x27"}},
    {"two ways to the same square taking other pieces: written in full",
     "W:WK24:B11,12,18,19",
     {"24x13x22x6", "24x8x17x6"},
     {"24x13x22x6", "24x16", "24x21", "24x26", "24x27", "24x31", "24x36", "24x8x17x6"}},
};

TEST(DamesGeneration, ChaqueRegleEnUnePosition) {
    for (const Cas& c : LesRegles) {
        const Position position = Fen(c.fen);
        // Neither list need contain the other: in the Turkish strike 46x21 is official only. With
        // a man on 37 against 31, 32 and 23, the way over 28 to 19 takes two and the way to 26
        // takes one, so the official rules leave 37x19 alone and the game's keep both.
        EXPECT_EQ(Notes(position, Regles::Officielles), c.officielles) << c.regle;
        EXPECT_EQ(Notes(position, Regles::Classiques), c.classiques) << c.regle;
    }
}

// The position after the move: a man is crowned only where its move ends, and the pieces taken
// leave, kings as men.
TEST(DamesGeneration, LeCoupJoue) {
    struct Jeu {
        const char* regle;
        const char* fen;
        const char* coup;
        const char* apres;
    } jeux[] = {
        {"passing the far row does not crown", "W:W12:B8,9,40", "12x14", "B:W14:B40"},
        {"ending on it does", "W:W12:B8,40", "12x3", "B:WK3:B40"},
        {"a Black man crowned on 46..50", "B:W33,34,K43:B29,24", "29x49", "W:W34:B24,K49"},
        {"a king stays a king, a king taken goes", "W:WK46:BK28,3", "46x19", "B:WK19:B3"},
        {"a capture may end where it began", "W:W27:B22,23,33,32,3", "27x27", "B:W27:B3"},
        {"a step", "B:W48:B18", "18-22", "W:W48:B22"},
    };
    // 12x14 takes 8, touches 3 on the far row, takes 9 and ends on 14, so the piece stays a man;
    // with 9 empty it ends on 3 and becomes K3. The expected text begins with the other side
    // because Jouer also passes the turn.
    for (const Jeu& j : jeux) {
        Position position = Fen(j.fen);
        const auto coup = LireCoup(j.coup, position, Regles::Officielles);
        ASSERT_TRUE(std::holds_alternative<Coup>(coup)) << j.regle;
        position.Jouer(std::get<Coup>(coup));
        EXPECT_EQ(EcrireFen(position), j.apres) << j.regle;
    }
}

// Under the game's own rules a few kings have over a thousand captures: the list grows past
// the room it holds inside and keeps them all, each once.
TEST(DamesGeneration, LesListesLonguesGardentTout) {
    const Position position = Fen("B:W6,9,10,11,20,21,22,23,30,K31,33,37,41,42,43,44,46:BK17,K24");
    ListeCoups coups;
    GenererCoups(position, Regles::Classiques, coups);
    ASSERT_GT(coups.Taille(), 1000);
    std::vector<std::string> vus;
    for (const Coup& coup : coups) {
        Position apres = position;
        apres.Jouer(coup);
        // The key is start, end and set of pieces taken, which together make two captures the same
        // move. The squares passed on the way are left out, so a capture listed once for each way
        // round would show up as a duplicate.
        vus.push_back(std::to_string(coup.depart) + "-" + std::to_string(coup.arrivee) + ":" +
                      std::to_string(coup.prises));
        // White starts with 17 pieces, so this fails if a capture counts a piece twice or leaves
        // one on the board.
        EXPECT_EQ(Compter(apres.De(Camp::Blanc)), 17 - coup.NbPrises());
    }
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(std::adjacent_find(vus.begin(), vus.end()), vus.end());
}

// What perft counts at its last ply without a list.
int SansListe(const Position& position, Regles regles) {
    const bool blanc = position.trait == Camp::Blanc;
    if (regles == Regles::Officielles)
        return blanc ? CompterLegaux<Camp::Blanc, Regles::Officielles>(position)
                     : CompterLegaux<Camp::Noir, Regles::Officielles>(position);
    return blanc ? CompterLegaux<Camp::Blanc, Regles::Classiques>(position)
                 : CompterLegaux<Camp::Noir, Regles::Classiques>(position);
}

// Compares before looking at the depth, so the last ply is checked too: from the opening, depth 2
// means 1 + 9 + 81 = 91 positions. A failed ASSERT leaves this call only, and the callers go on
// with their next move.
void ComparerLesComptes(const Position& position, Regles regles, int profondeur) {
    ListeCoups coups;
    GenererCoups(position, regles, coups);
    ASSERT_EQ(SansListe(position, regles), coups.Taille()) << EcrireFen(position);
    if (profondeur == 0) return;
    for (const Coup& coup : coups) {
        Position apres = position;
        apres.Jouer(coup);
        ComparerLesComptes(apres, regles, profondeur - 1);
    }
}

// Counted square by square, the moves are those of the list: kings' flights included.
TEST(DamesGeneration, LeCompteSansListeEstCeluiDeLaListe) {
    for (const char* fen : {"W:W31-50:B1-20",
                            "W:W28,K46,K50:B3,K5,K10,12",
                            "B:W6,9,10,11,20,21,22,23,30,K31,33,37,41,42,43,44,46:BK17,K24"})
        for (Regles regles : {Regles::Officielles, Regles::Classiques})
            ComparerLesComptes(Fen(fen), regles, 2);
}

} // namespace
