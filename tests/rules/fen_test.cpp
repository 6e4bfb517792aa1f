/*
 * Checks the FEN reader and writer with texts that must be accepted and texts that must be refused
 * with an exact message. LireFen returns a variant holding a Position or an error string: a row of
 * the first table goes from text to position and back to text through EcrireFen, a row of the
 * second stops at the string. Both tests walk a local table and attach the form or the faulty text
 * to a failure.
 */
#include "rules/outils.h"

namespace {

using namespace Dames;

// Spelled out square by square because EcrireFen answers that way, even for a text that came in as
// ranges.
const std::string Ouverture = "W:W31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:"
                              "B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";

// Every form of the standard reads, and is written back plain and sorted.
TEST(DamesFen, LesFormesDuStandard) {
    struct Cas {
        const char* forme;
        std::string texte;
        // Ranges come back opened up and sorted by square number, kings and men mixed. A K before
        // a range covers that whole range and nothing after it: K10-12,24 gives kings on 10, 11
        // and 12 and a man on 24.
        std::string ecrite;
    } cas[] = {
        {"plain", Ouverture, Ouverture},
        {"ranges", "W:W31-50:B1-20", Ouverture},
        {"colours in the other order", "W:B1-20:W31-50", Ouverture},
        {"a final full stop", "W:W31-50:B1-20.", Ouverture},
        {"blanks around fields, items, dashes and the stop",
         " W : W31 - 50 : B 1-20 . ",
         Ouverture},
        {"kings in a range, among men", "B:W18,K10-12,24:BK22,5", "B:WK10,K11,K12,18,24:B5,K22"},
        {"a range of one, squares unsorted", "W:W40-40,33:B7,3", "W:W33,40:B3,7"},
        {"a side without pieces", "B:W:B22", "B:W:B22"},
        {"men on the other side's crowning row", "W:W46:B5", "W:W46:B5"},
        {"kings on their own", "W:WK1,K50:BK5", "W:WK1,K50:BK5"},
    };
    for (const Cas& c : cas) {
        const auto lue = LireFen(c.texte);
        // The string is fetched only when the assertion fails, which is when the variant holds
        // one; on a Position std::get would throw.
        ASSERT_TRUE(std::holds_alternative<Position>(lue))
            << c.forme << ": " << std::get<std::string>(lue);
        EXPECT_EQ(EcrireFen(std::get<Position>(lue)), c.ecrite) << c.forme;
    }
    EXPECT_EQ(Fen("W:W31-50:B1-20"), PositionDeDepart());
}

// Each fault names its field and says what is wrong, in French.
TEST(DamesFen, LesFautesDites) {
    struct Cas {
        const char* texte;
        // A square given to both sides is charged to the second field: W31-35 against B35 blames
        // Black's pieces. In B44-48 the squares 44 and 45 pass and 46 is the first at fault. The
        // range 6-26 holds 21 pieces, one over the limit, and keeps clear of White's crowning row
        // so that the count is the only fault.
        const char* message;
    } cas[] = {
        {"",
         "FEN : il faut trois champs séparés par « : », le trait, les blancs et les noirs, pas 1."},
        {"W:W31-50",
         "FEN : il faut trois champs séparés par « : », le trait, les blancs et les noirs, pas 2."},
        {"W:W31:B1:W2",
         "FEN : il faut trois champs séparés par « : », le trait, les blancs et les noirs, pas 4."},
        {"X:W31:B1", "FEN : le trait doit être W ou B, pas « X »."},
        {"WB:W31:B1", "FEN : le trait doit être W ou B, pas « WB »."},
        {"W:Z31:B1", "FEN : le champ « Z31 » ne commence ni par W ni par B."},
        {"W::B1", "FEN : le champ «  » ne commence ni par W ni par B."},
        {"W:W31:W32", "FEN : les pièces blanches sont données deux fois."},
        {"W:W31,a:B1",
         "FEN, pièces blanches : « a » n'est ni une case ni une suite de cases comme 31-35."},
        {"W:W31,,32:B1",
         "FEN, pièces blanches : «  » n'est ni une case ni une suite de cases comme 31-35."},
        {"W:WK:B1",
         "FEN, pièces blanches : « K » n'est ni une case ni une suite de cases comme 31-35."},
        {"W:W31:B5-",
         "FEN, pièces noires : « 5- » n'est ni une case ni une suite de cases comme 31-35."},
        {"W:W31:B+5",
         "FEN, pièces noires : « +5 » n'est ni une case ni une suite de cases comme 31-35."},
        {"W:W31-51:B1", "FEN, pièces blanches : la case 51 n'existe pas (de 1 à 50)."},
        {"W:W0:B1", "FEN, pièces blanches : la case 0 n'existe pas (de 1 à 50)."},
        {"W:W31:B99999999999",
         "FEN, pièces noires : la case 99999999999 n'existe pas (de 1 à 50)."},
        {"W:W35-31:B1", "FEN, pièces blanches : la suite « 35-31 » va à rebours."},
        {"W:W31,K31:B1", "FEN, pièces blanches : la case 31 est donnée deux fois."},
        {"W:W31-35:B35", "FEN, pièces noires : la case 35 est donnée deux fois."},
        {"W:W3:B40",
         "FEN, pièces blanches : le pion de la case 3 est déjà sur la rangée où il devient dame."},
        {"B:W31:B44-48",
         "FEN, pièces noires : le pion de la case 46 est déjà sur la rangée où il devient dame."},
        {"W:W6-26:BK50", "FEN, pièces blanches : 21 pièces, 20 au plus."},
    };
    for (const Cas& c : cas) {
        const auto lue = LireFen(c.texte);
        ASSERT_TRUE(std::holds_alternative<std::string>(lue)) << c.texte;
        EXPECT_EQ(std::get<std::string>(lue), c.message) << c.texte;
    }
}

} // namespace
