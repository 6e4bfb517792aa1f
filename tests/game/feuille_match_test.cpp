#include "game/feuille_match.h"
#include "rules/outils.h"

namespace {

using namespace Dames;

// The record notes each move from the positions before and after it, as players write it.
TEST(FeuilleMatch, ChaqueCoupEstNoteCommeLesJoueursLEcrivent) {
    struct Cas {
        const char* quoi;
        const char* avant;
        const char* apres; // the board after the move, the other side to move
        const char* texte;
    } cas[] = {
        {"a step", "W:W32:B19", "B:W28:B19", "32-28"},
        {"a capture, start and end", "W:W28:B23,10", "B:W19:B10", "28x19"},
        {"Black's step", "B:W40:B19", "W:W40:B23", "19-23"},
        {"one of two captures to the same square, written in full",
         "W:WK24:B11,12,18,19",
         "B:WK6:B12",
         "24x13x22x6"},
        {"the other of them", "W:WK24:B11,12,18,19", "B:WK6:B18", "24x8x17x6"},
        {"a step where the rules ask a capture: the computer's fallback",
         "W:W28:B23,3",
         "B:W22:B23,3",
         "28-22"},
    };
    for (const Cas& c : cas) {
        TFeuilleMatch feuille;
        feuille.Commencer(Fen(c.avant));
        ASSERT_TRUE(feuille.Noter(Fen(c.apres))) << c.quoi;
        ASSERT_EQ(feuille.Coups.size(), 1u) << c.quoi;
        EXPECT_EQ(feuille.Coups[0].Texte, c.texte) << c.quoi;
        EXPECT_TRUE(feuille.Tenue) << c.quoi;
    }
}

// The game crowns a man as the other side's turn begins, after the move is noted: the record
// crowns the man it finds on its far row, and its next move is a king's.
TEST(FeuilleMatch, LaDameQueLeJeuCouronneEnsuiteJoueCommeUneDame) {
    TFeuilleMatch feuille;
    feuille.Commencer(Fen("W:W6:B40"));
    Position pionSurLaRangee = Fen("B:WK1:B40");
    pionSurLaRangee.dames = 0;
    ASSERT_TRUE(feuille.Noter(pionSurLaRangee));
    EXPECT_EQ(feuille.Coups.back().Texte, "6-1");
    EXPECT_EQ(feuille.Actuelle, Fen("B:WK1:B40"));
    ASSERT_TRUE(feuille.Noter(Fen("W:WK1:B45")));
    ASSERT_TRUE(feuille.Noter(Fen("B:WK23:B45")));
    EXPECT_EQ(feuille.Coups.back().Texte, "1-23");
}

TEST(FeuilleMatch, RienNEstNoteTantQueLeCampAuTraitNAPasJoue) {
    TFeuilleMatch feuille;
    EXPECT_FALSE(feuille.Noter(PositionDeDepart()));
    EXPECT_TRUE(feuille.Coups.empty());
    EXPECT_TRUE(feuille.Tenue);
}

// A board that no move of that side leads to stops the record where it was.
TEST(FeuilleMatch, UnPlateauSansCoupArreteLaFeuille) {
    TFeuilleMatch feuille;
    feuille.Commencer(Fen("W:W32,33:B19"));
    EXPECT_FALSE(feuille.Noter(Fen("B:W28,29:B19"))) << "two pieces moved";
    EXPECT_FALSE(feuille.Tenue);
    EXPECT_FALSE(feuille.Noter(Fen("B:W28,33:B19")));
    EXPECT_TRUE(feuille.Coups.empty());
}

TEST(FeuilleMatch, LesLignesSontNumeroteesLesBlancsDAbord) {
    struct Cas {
        const char* quoi;
        const char* depart;
        std::vector<const char*> apres;
        std::vector<TLigneFeuille> lignes;
    } cas[] = {
        {"no move", "W:W31-50:B1-20", {}, {}},
        {"White begins",
         "W:W32:B19",
         {"B:W28:B19", "W:W28:B23", "B:W19:B"},
         {{1, "32-28", "19-23"}, {2, "28x19", ""}}},
        {"Black begins, as in a position opened",
         "B:W32,45:B19",
         {"W:W32,45:B23", "B:W28,45:B23", "W:W45:B32"},
         {{1, "...", "19-23"}, {2, "32-28", "23x32"}}},
    };
    for (const Cas& c : cas) {
        TFeuilleMatch feuille;
        feuille.Commencer(Fen(c.depart));
        for (const char* apres : c.apres) ASSERT_TRUE(feuille.Noter(Fen(apres))) << apres;
        EXPECT_EQ(LignesFeuille(feuille), c.lignes) << c.quoi;
    }
}

} // namespace
