#include "support/coups_acceptes.h"
#include "support/coups_legaux.h"
#include "support/jeu_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

std::vector<Coup> Trier(std::vector<Coup> coups) {
    std::sort(coups.begin(), coups.end());
    return coups;
}

using CoupsLegauxTest = JeuTest;

constexpr std::uint8_t o = PionJoueur, O = DameJoueur, x = PionOrdi, X = DameOrdi;

// The player's moves worked out by the rules, a rule a row, and the game that accepts exactly
// those. joues: the captures already played in the turn, whose last piece must go on.
TEST_F(CoupsLegauxTest, ChaqueRegleDuCoupDuJoueur) {
    struct Cas {
        const char* regle;
        Pieces pieces;
        std::vector<Coup> joues;
        std::vector<Coup> attendus;
    };
    const Cas cas[] = {
        {"a man steps one square forward onto a free square", {{56, o}}, {}, {{56, 45}, {56, 47}}},
        {"on the edge, a man has one step", {{70, o}}, {}, {{70, 61}}},
        {"a piece in the way stops a step", {{56, o}, {45, o}}, {}, {{45, 34}, {45, 36}, {56, 47}}},
        {"a man takes backwards too, and a capture due is the only move",
         {{56, o}, {67, x}, {90, o}},
         {},
         {{56, 78}}},
        {"a man takes a king as a man", {{56, o}, {45, X}}, {}, {{56, 34}}},
        {"two pieces in a row cannot be taken", {{56, o}, {45, x}, {34, x}}, {}, {{56, 47}}},
        {"a capture off the board is none", {{61, o}, {50, x}}, {}, {{61, 52}}},
        {"a king goes any distance along a free diagonal",
         {{90, O}, {45, o}},
         {},
         {{45, 34}, {45, 36}, {90, 54}, {90, 63}, {90, 72}, {90, 81}}},
        {"a king takes the first piece it meets and lands on any free square beyond",
         {{90, O}, {54, x}, {27, o}},
         {},
         {{90, 36}, {90, 45}}},
        {"a king takes no two pieces in a row, nor over its own",
         {{90, O}, {63, x}, {54, x}, {92, O}, {83, o}, {74, x}, {65, x}},
         {},
         {{83, 72}, {90, 81}, {90, 72}, {92, 81}, {92, 70}}},
        {"in a sequence only the piece that took goes on, taking",
         {{56, o}, {45, x}, {25, x}, {70, o}, {61, x}},
         {{56, 34}},
         {{34, 16}}},
        {"a man on the back row in the middle of a sequence takes on as a man",
         {{25, o}, {14, x}, {12, x}},
         {{25, 3}},
         {{3, 21}}},
        {"a king's sequence goes on with the king's captures",
         {{90, O}, {72, x}, {36, x}},
         {{90, 63}},
         {{63, 27}, {63, 18}, {63, 9}}},
    };
    JugeDesCoups juge;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.regle);
        const TPlateau debut = Position(jeu, c.pieces);
        Suite suite{debut, 0};
        for (const Coup& coup : c.joues) suite = JouerCoup(suite.plateau, coup);
        EXPECT_EQ(Trier(CoupsLegaux(suite.plateau, suite.rafle)), Trier(c.attendus));
        EXPECT_EQ(juge.CoupsAcceptes(debut, c.joues), Trier(c.attendus));
    }
}

// The game lists the captures due as pairs (piece, piece taken), with room for twenty. Three
// men and a king take four adjacent pieces each, the king's listed twice: twenty pairs. The
// king on 89, which takes only at a distance, comes after and is not offered.
TEST_F(CoupsLegauxTest, PasseVingtPrisesListeesUnePieceNEstPasOfferte) {
    Dessiner("-.-.-.-.-."
             ".-.-.-.-.-"
             "-x-x-x-x-."
             ".-o-.-o-.-"
             "-x-x-x-x-."
             ".-.-.-.-.-"
             "-x-x-x-x-."
             ".-o-.-O-.-"
             "-x-x-x-x-O"
             ".-.-.-.-.-");
    const std::vector<Coup> coups = Trier(CoupsLegaux(jeu.Plateau));
    std::set<int> origines;
    for (const auto& [origine, arrivee] : coups) origines.insert(origine);
    EXPECT_EQ(origines, (std::set<int>{32, 36, 72, 76}));
    EXPECT_EQ(coups.size(), 4 * 3 + 5u) << "each man's four captures, the king's five landings";
    EXPECT_EQ(JugeDesCoups().CoupsAcceptes(jeu.Plateau, {}), coups);
}

// A move played by the rules: the marks of the last move gone, the square left marked, the
// piece taken gone, and whether the same piece must go on.
TEST_F(CoupsLegauxTest, LeCoupJoueParLesRegles) {
    struct Cas {
        const char* quoi;
        Pieces pieces;
        Coup coup;
        Pieces apres;
        int rafle;
    } cas[] = {
        {"a step", {{56, o}, {10, CaseQuittee}}, {56, 45}, {{45, o}, {56, CaseQuittee}}, 0},
        {"a capture that ends", {{56, o}, {45, x}}, {56, 34}, {{34, o}, {56, CaseQuittee}}, 0},
        {"a capture that goes on",
         {{56, o}, {45, x}, {25, x}},
         {56, 34},
         {{34, o}, {56, CaseQuittee}, {25, x}},
         34},
        {"a king's capture at a distance that goes on",
         {{90, O}, {63, X}, {34, x}},
         {90, 45},
         {{45, O}, {90, CaseQuittee}, {34, x}},
         45},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const Suite suite = JouerCoup(Position(jeu, c.pieces), c.coup);
        EXPECT_EQ(suite.plateau, Position(jeu, c.apres));
        EXPECT_EQ(suite.rafle, c.rafle);
    }
}

} // namespace
