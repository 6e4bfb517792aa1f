#include "game/savegame/fen.h"

#include "support/commande.h"

#include <gtest/gtest.h>

namespace {

// The starting position: twenty men a side, the player's on the four bottom rows.
TPlateau Depart() {
    TPlateau plateau;
    plateau.fill(HorsJeu);
    for (int carre = 0; carre < NbCases; ++carre) {
        if ((carre % 10 + carre / 10) % 2 == 0) continue;
        const int ligne = carre / 10;
        plateau[carre] = ligne <= 3 ? PionOrdi : ligne >= 6 ? PionJoueur : Vide;
    }
    return plateau;
}

TPlateau Vide10() {
    TPlateau plateau = Depart();
    for (auto& cellule : plateau)
        if (cellule != HorsJeu) cellule = Vide;
    return plateau;
}

const std::string Blancs31a50 = "W31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50";
const std::string Noirs1a20 = "B1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";

TEST(Fen, PositionsVuesDuCoteDesBlancs) {
    // Square 90 is the bottom-left corner (46 seen from White), 9 the top-right one (5),
    // 1 the first dark square of the top row (1); a vacated square is empty.
    TPlateau dames = Vide10();
    dames[90] = DameJoueur;
    dames[1] = DameOrdi;
    dames[9] = PionOrdi;
    dames[56] = PionJoueur;
    dames[45] = CaseQuittee;
    struct Cas {
        const char* quoi;
        TPlateau plateau;
        bool noirs;
        std::string fen;
    };
    const Cas cas[] = {
        {"start, player white", Depart(), false, "W:" + Blancs31a50 + ":" + Noirs1a20},
        // The player's black men at the bottom are Black's 1..20 once the board turns round.
        {"start, player black", Depart(), true, "B:" + Blancs31a50 + ":" + Noirs1a20},
        {"kings, player white", dames, false, "W:W29,K46:BK1,5"},
        {"kings, player black", dames, true, "B:W46,K50:BK5,22"},
    };
    for (const Cas& c : cas) EXPECT_EQ(PositionFen(c.plateau, c.noirs), c.fen) << c.quoi;
}

TEST(Fen, LaCommandeEcritLaPositionDuFichier) {
    const auto resultat = LancerQuadrelle({"analyse", "fen", Fixture("depart.dam")});
    EXPECT_EQ(resultat.statut, 0) << resultat.erreurs;
    EXPECT_EQ(resultat.sortie, "W:" + Blancs31a50 + ":" + Noirs1a20 + "\n");
    VerifierRefus({"analyse", "fen"}, "Usage : quadrelle analyse fen FICHIER.dam");
}

} // namespace
