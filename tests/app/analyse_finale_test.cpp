#include "rules/outils.h"
#include "support/commande.h"

#include <gtest/gtest.h>

namespace {

// The value from the tables for the side to move, the pieces, and a legal move that keeps
// the value; none when the side to move has no move.
TEST(AnalyseFinale, LaValeurEtUnCoupQuiLaGarde) {
    struct Cas {
        const char* fen;
        const char* valeur;
        int pieces;
        bool coup;
    } cas[] = {
        {"W:WK46,K37:BK3", "nulle", 3, true},
        {"W:W28,K50:B12,13", "gain", 4, true},
        {"W:W46:B37,41", "perte", 3, false},
    };
    for (const Cas& c : cas) {
        const auto json = AnalyserJson({"finale", c.fen});
        EXPECT_EQ(json["valeur"], c.valeur) << c.fen;
        EXPECT_EQ(json["pieces"], c.pieces) << c.fen;
        if (c.coup) {
            const auto legaux = Notes(Fen(json["fen"]), Dames::Regles::Officielles);
            EXPECT_NE(std::find(legaux.begin(), legaux.end(), json["coup"]), legaux.end()) << c.fen;
        } else {
            EXPECT_TRUE(json["coup"].is_null()) << c.fen;
        }
    }
}

TEST(AnalyseFinale, RefusCommeIlFaut) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    } cas[] = {
        {{"analyse", "finale", "W:W31-50:B1-20"}, "ne contiennent pas cette position (40 pièces)"},
        {{"analyse", "finale", "W:W31-50:X1-20"}, "FEN"},
        {{"analyse", "finale"}, "Usage : quadrelle analyse finale FEN"},
    };
    for (const Cas& c : cas) VerifierRefus(c.arguments, c.message);
}

} // namespace
