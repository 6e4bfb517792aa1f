/*
 * Checks the search that lists the player's possible captures as pairs of capturing square and
 * captured square. ChercherPrises returns the number of pairs found and fills two parallel lists
 * from entry 1, for the whole board or for one square. The tests cover the order and duplicates of
 * the pairs, the effect of a king in hand, the clearing of old results, and a count larger than
 * the lists.
 */
#include "support/jeu_test.h"

namespace {

using Prises = JeuTest;

using Paires = std::vector<std::pair<int, int>>;

Paires Lister(const TFeuilleDamier& jeu, int nombre) {
    Paires paires;
    // The count can exceed what the lists hold, so reading stops at MaxPrises; entry 0 is skipped
    // because pairs start at 1.
    for (int k = 1; k <= std::min(nombre, MaxPrises); ++k)
        paires.emplace_back(jeu.CasesPreneuses[k], jeu.CasesPrises[k]);
    return paires;
}

TEST_F(Prises, LaPositionDeDepartNenDonneAucune) {
    jeu.ViderPlateaux();
    jeu.PoserPositionDepart();
    EXPECT_EQ(jeu.ChercherPrises(ToutLeDamier), 0);
}

// A king next to its target is listed twice, by the men's pass and by its own, but from 90 the man
// on 54 is listed once: only the king's pass looks along 81, 72, 63. In the left edge row, jumping
// from 61 over 50 would give 39, a real square number but on the other side of the board, so it
// must not count as a landing.
TEST_F(Prises, TableDesPositions) {
    struct Cas {
        const char* raison;
        std::vector<std::pair<int, std::uint8_t>> pieces;
        bool dameEnMain;
        Paires attendues;
    } cas[] = {
        {"a man takes forward", {{56, PionJoueur}, {45, PionOrdi}}, false, {{56, 45}}},
        {"+9 before -9: backward capture listed first",
         {{56, PionJoueur}, {45, PionOrdi}, {65, PionOrdi}},
         false,
         {{56, 65}, {56, 45}}},
        {"a king found by both passes",
         {{56, DameJoueur}, {45, PionOrdi}},
         false,
         {{56, 45}, {56, 45}}},
        {"king in hand: men's pass skipped", {{56, DameJoueur}, {45, PionOrdi}}, true, {{56, 45}}},
        {"a man in hand is not searched while a king is held",
         {{56, PionJoueur}, {45, PionOrdi}},
         true,
         {}},
        {"a flying king from afar", {{90, DameJoueur}, {54, PionOrdi}}, false, {{90, 54}}},
        {"a flying king from afar, king in hand",
         {{90, DameJoueur}, {54, DameOrdi}},
         true,
         {{90, 54}}},
        {"no room behind the piece", {{90, DameJoueur}, {54, PionOrdi}, {45, PionOrdi}}, false, {}},
        {"own piece in the way", {{90, DameJoueur}, {54, PionOrdi}, {72, PionJoueur}}, false, {}},
        {"landing past the left edge", {{61, PionJoueur}, {50, PionOrdi}}, false, {}},
        {"a vacated square lets the king fly on",
         {{90, DameJoueur}, {81, CaseQuittee}, {54, PionOrdi}},
         false,
         {{90, 54}}},
    };
    for (const Cas& c : cas) {
        jeu.ViderPlateaux();
        for (auto [carre, code] : c.pieces) jeu.Plateau[carre] = code;
        // Set for each row, because it decides whether the men's pass runs at all.
        jeu.DameEnMain = c.dameEnMain;
        const int nombre = jeu.ChercherPrises(ToutLeDamier);
        EXPECT_EQ(nombre, static_cast<int>(c.attendues.size())) << c.raison;
        EXPECT_EQ(Lister(jeu, nombre), c.attendues) << c.raison;
    }
}

TEST_F(Prises, UneCaseSeuleVideLesListesDUnePrecedenteRecherche) {
    Placer({{56, PionJoueur}, {45, PionOrdi}, {36, PionOrdi}});
    ASSERT_EQ(jeu.ChercherPrises(ToutLeDamier), 1);
    // 36 holds a computer's man, so nothing is found, and the pair left by the whole-board search
    // must be gone from entry 1.
    EXPECT_EQ(jeu.ChercherPrises(36), 0);
    EXPECT_EQ(jeu.CasesPreneuses[1], 0);
    EXPECT_EQ(jeu.CasesPrises[1], 0);
    EXPECT_EQ(jeu.ChercherPrises(56), 1);
    // These are two corners where no piece can stand, so 0 can also serve as the mark of an empty
    // entry.
    for (int carre : {0, 99}) EXPECT_EQ(jeu.ChercherPrises(static_cast<std::uint8_t>(carre)), 0);
}

TEST_F(Prises, PlusDeVingtPairesNeDebordentPasDesListes) {
    // Kings on rows 2 and 7 facing men with empty squares behind: each king is found twice
    // per capture, far more pairs than the lists hold.
    Dessiner("-.-.-.-.-."
             ".-.-.-.-.-"
             "-O-O-O-O-O"
             "x-x-x-x-x-"
             "-.-.-.-.-."
             ".-.-.-.-.-"
             "-x-x-x-x-x"
             "O-O-O-O-O-"
             "-.-.-.-.-."
             ".-.-.-.-.-");
    // Each row of kings has 1 + 2 + 2 + 2 + 1 = 8 captures, the outer kings losing one to the
    // edge. Two rows found twice make 32 pairs.
    const int nombre = jeu.ChercherPrises(ToutLeDamier);
    EXPECT_GT(nombre, MaxPrises);
    // The entries that fit must still be real pairs: the surplus is counted but must not overwrite
    // them.
    for (int k = 1; k <= MaxPrises; ++k) {
        EXPECT_EQ(jeu.LireCase(jeu.CasesPreneuses[k]), DameJoueur) << k;
        EXPECT_NE(jeu.CasesPrises[k], 0) << k;
    }
    EXPECT_EQ(jeu.CasesPreneuses[0], 0); // entry 0 is not part of the lists
}

} // namespace
