#include "rules/outils.h"
#include "rules/perft.h"

namespace {

using namespace Dames;

// The published counts of the official rules, which guard the whole generator: men, kings,
// majority, the Turkish strike, crowning, and captures that are one move counted once.
TEST(DamesPerft, LesComptesPublies) {
    struct Cas {
        const char* quoi;
        const char* fen;
        std::vector<std::uint64_t> comptes;
    } cas[] = {
        {"the opening position",
         "W:W31-50:B1-20",
         {9, 81, 658, 4265, 27117, 167140, 1049442, 6483961}},
        {"a middle game full of captures",
         "W:W25,27,28,30,32,33,34,35,37,38:B12,13,14,16,18,19,21,23,24,26",
         {6, 12, 30, 73, 215, 590, 1944, 6269, 22369, 88050, 377436}},
        {"kings on both sides, Black to move",
         "B:W6,9,10,11,20,21,22,23,30,K31,33,37,41,42,43,44,46:BK17,K24",
         {14, 55, 1168, 5432, 87195, 629010}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Perft(Fen(c.fen), Regles::Officielles, static_cast<int>(c.comptes.size())),
                  c.comptes)
            << c.quoi;
}

// Each depth counted in the one walk is the number of moves of the positions above it.
TEST(DamesPerft, ChaqueProfondeurCompteLesCoupsDuDessus) {
    const Position depart = Fen("B:W6,9,10,11,20,21,22,23,30,K31,33,37,41,42,43,44,46:BK17,K24");
    for (Regles regles : {Regles::Officielles, Regles::Classiques}) {
        const auto comptes = Perft(depart, regles, 3);
        ListeCoups coups;
        GenererCoups(depart, regles, coups);
        std::uint64_t deuxiemes = 0, troisiemes = 0;
        for (const Coup& coup : coups) {
            Position apres = depart;
            apres.Jouer(coup);
            const auto dessous = Perft(apres, regles, 2);
            deuxiemes += dessous[0];
            troisiemes += dessous[1];
        }
        EXPECT_EQ(comptes,
                  (std::vector<std::uint64_t>{
                      static_cast<std::uint64_t>(coups.Taille()), deuxiemes, troisiemes}));
    }
}

TEST(DamesPerft, SansCoupRienDessous) {
    EXPECT_EQ(Perft(Fen("W:W:B1"), Regles::Officielles, 3), (std::vector<std::uint64_t>{0, 0, 0}));
}

} // namespace
