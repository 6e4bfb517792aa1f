#include "rules/outils.h"

namespace {

using namespace Dames;

// Every square the capture lands on, as a player may write any capture.
std::string CheminComplet(const Coup& coup) {
    std::string chemin = std::to_string(CaseDuBit(coup.depart));
    for (int k = 0; k + 1 < coup.NbPrises(); ++k)
        chemin += "x" + std::to_string(CaseDuBit(coup.escales[static_cast<std::size_t>(k)]));
    return chemin + "x" + std::to_string(CaseDuBit(coup.arrivee));
}

// Each legal move, written, reads back as itself; a capture also from its whole path. Written
// as a game's move, it reads back as itself too, whichever rules allowed it.
TEST(DamesNotation, ChaqueCoupSeRelit) {
    for (const char* fen : {"W:W31-50:B1-20",
                            "W:WK27,34,K37,K44:B10,15,16,24,41",
                            "W:W28,32,37,38,39,K48:BK1,12,13,21,23,24",
                            "W:W25,27,28,30,32,33,34,35,37,38:B12,13,14,16,18,19,21,23,24,26",
                            "B:W6,9,10,11,20,21,22,23,30,K31,33,37,41,42,43,44,46:BK17,K24",
                            "W:WK24:B11,12,18,19",
                            "W:WK46,19:B32,18,17,38",
                            "B:W33,34,K43:B29,24"}) {
        const Position position = Fen(fen);
        for (Regles regles : {Regles::Officielles, Regles::Classiques}) {
            ListeCoups coups;
            GenererCoups(position, regles, coups);
            for (const Coup& coup : coups) {
                const std::string note = NoterCoup(coup, coups);
                for (const std::string& texte :
                     {note, coup.EstPrise() ? CheminComplet(coup) : note}) {
                    const auto lu = LireCoup(texte, position, regles);
                    ASSERT_TRUE(std::holds_alternative<Coup>(lu)) << fen << " " << texte;
                    EXPECT_EQ(std::get<Coup>(lu), coup) << fen << " " << texte;
                }
                const std::string deLaPartie = NoterCoupDeLaPartie(coup, position);
                const auto relu = LireCoupDeLaPartie(deLaPartie, position);
                ASSERT_TRUE(std::holds_alternative<Coup>(relu)) << fen << " " << deLaPartie;
                EXPECT_EQ(std::get<Coup>(relu), coup) << fen << " " << deLaPartie;
            }
        }
    }
}

// What a text names in a position, or why it names nothing.
TEST(DamesNotation, CeQueLeTexteDesigne) {
    struct Cas {
        const char* quoi;
        const char* fen;
        const char* texte;
        const char* coup; // the move named, by its whole path; or the message
    } cas[] = {
        {"a step", "W:W31-50:B1-20", "32-28", "32-28"},
        {"blanks around it", "W:W31-50:B1-20", " 32-28 ", "32-28"},
        {"a capture by start and end", "W:W28:B33,3", "28x39", "28x39"},
        {"the other way round the diamond is the same move",
         "W:W27:B22,23,33,32",
         "27x38x29x18x27",
         "27x18x29x38x27"},
        {"one of two captures to the same square, by its path",
         "W:WK24:B11,12,18,19",
         "24x13x22x6",
         "24x13x22x6"},
        {"two captures to the same square",
         "W:WK24:B11,12,18,19",
         "24x6",
         "« 24x6 » ne dit pas quelles pièces prendre : écrivez 24x8x17x6 ou 24x13x22x6."},
        {"a path over other pieces",
         "W:WK24:B11,12,18,19",
         "24x8x18x6",
         "« 24x8x18x6 » n'est pas un coup permis dans cette position."},
        {"a square the capture never lands on",
         "W:W27:B22,23,33,32",
         "27x30x27",
         "« 27x30x27 » n'est pas un coup permis dans cette position."},
        {"a path with some of its turns left out",
         "W:W27:B22,23,33,32",
         "27x29x27",
         "27x18x29x38x27"},
        {"a king's capture with one of its two turns",
         "W:WK45:B15,23,31,39,41",
         "45x36x47",
         "45x18x36x47"},
        {"some turns that tell two captures to the same square apart",
         "W:WK1:B9,12,24,30,31,45",
         "1x20x3",
         "1x29x20x3"},
        {"some turns that two captures share",
         "W:WK3:B9,17,23,26,27,29,38,44",
         "3x32x49x35",
         "« 3x32x49x35 » ne dit pas quelles pièces prendre : écrivez 3x21x32x49x35 ou "
         "3x14x32x49x35."},
        {"a step where a capture is due",
         "W:W28:B33,3",
         "28-22",
         "« 28-22 » n'est pas un coup permis dans cette position."},
        {"a capture written as a step",
         "W:W28:B33,3",
         "28-39",
         "« 28-39 » n'est pas un coup permis dans cette position."},
        {"a step written as a capture",
         "W:W31-50:B1-20",
         "32x28",
         "« 32x28 » n'est pas un coup permis dans cette position."},
        {"a man stepping back",
         "W:W28:B3",
         "28-33",
         "« 28-33 » n'est pas un coup permis dans cette position."},
        {"a step with a path",
         "W:W31-50:B1-20",
         "32-28-23",
         "« 32-28-23 » n'est pas un coup : on écrit 32-28 pour un déplacement, 28x19 pour une "
         "prise."},
        {"one square",
         "W:W31-50:B1-20",
         "32",
         "« 32 » n'est pas un coup : on écrit 32-28 pour un déplacement, 28x19 pour une prise."},
        {"letters",
         "W:W31-50:B1-20",
         "a-b",
         "« a-b » n'est pas un coup : on écrit 32-28 pour un déplacement, 28x19 pour une prise."},
        {"a square missing",
         "W:W31-50:B1-20",
         "32--28",
         "« 32--28 » n'est pas un coup : on écrit 32-28 pour un déplacement, 28x19 pour une "
         "prise."},
        {"nothing",
         "W:W31-50:B1-20",
         "",
         "«  » n'est pas un coup : on écrit 32-28 pour un déplacement, 28x19 pour une prise."},
        {"off the board",
         "W:W31-50:B1-20",
         "51-46",
         "« 51-46 » : la case 51 n'existe pas (de 1 à 50)."},
        {"square 0", "W:W31-50:B1-20", "0-5", "« 0-5 » : la case 0 n'existe pas (de 1 à 50)."},
    };
    for (const Cas& c : cas) {
        const auto lu = LireCoup(c.texte, Fen(c.fen), Regles::Officielles);
        if (const auto* coup = std::get_if<Coup>(&lu))
            EXPECT_EQ(coup->EstPrise() ? CheminComplet(*coup) : NoterCoup(*coup, ListeCoups{}),
                      c.coup)
                << c.quoi;
        else EXPECT_EQ(std::get<std::string>(lu), c.coup) << c.quoi;
    }
}

// A game's move is read under the official rules first, then under the game's own: a start
// and an end that name one official move read as it.
TEST(DamesNotation, LesReglesOfficiellesPuisCellesDuJeu) {
    // 37x5: under the official rules the king takes the man on 10 alone, for the man taken
    // stays on the board until the end and bars the way back; under the game's own it leaves
    // at once, and the king must go on back down the long diagonal over 41 to 46.
    const Position dames = Fen("W:WK27,34,K37,K44:B10,15,16,24,41");
    const auto officiel = LireCoupDeLaPartie("37x5", dames);
    ASSERT_TRUE(std::holds_alternative<Coup>(officiel)) << std::get<std::string>(officiel);
    EXPECT_EQ(std::get<Coup>(officiel).NbPrises(), 1);
    const auto classique = LireCoup("37x5", dames, Regles::Classiques);
    ASSERT_TRUE(std::holds_alternative<Coup>(classique)) << std::get<std::string>(classique);
    EXPECT_EQ(std::get<Coup>(classique).NbPrises(), 2);
}

// Captures that would take too long to check: the move is refused, saying why, and the
// effort shared with the moves that follow is spent.
TEST(DamesNotation, TropDePrisesAExaminer) {
    const Position dames =
        Fen("W:WK6,K45:B7,8,9,10,11,13,18,19,20,21,22,29,30,31,32,33,41,42,43,44");
    Effort effort(1000);
    EXPECT_EQ(std::get<std::string>(LireCoupDeLaPartie("6x50", dames, std::nullopt, effort)),
              "« 6x50 » : les prises de ce texte demandent trop de calcul (1\u00A0000 étapes au "
              "plus) ; la lecture s'arrête là.");
    EXPECT_TRUE(effort.Epuise());
    Effort assez(EffortDeLecture);
    EXPECT_EQ(std::get<Coup>(LireCoupDeLaPartie("6x50", dames, std::nullopt, assez)).NbPrises(),
              std::get<Coup>(LireCoup("6x50", dames, Regles::Classiques)).NbPrises());
}

} // namespace
