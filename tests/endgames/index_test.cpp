#include "endgames/index.h"
#include "rules/outils.h"

namespace {

using Finales::Indexeur;
using Finales::Materiel;

Materiel M(int pionsTrait, int damesTrait, int pionsAutre, int damesAutre) {
    Materiel materiel;
    materiel.pions[0] = pionsTrait;
    materiel.dames[0] = damesTrait;
    materiel.pions[1] = pionsAutre;
    materiel.dames[1] = damesAutre;
    return materiel;
}

// Every number of a table is one position of its material or none, and that position's
// number is the number itself: no two positions share a number, none is left out.
TEST(IndexFinales, ChaqueNumeroEstUnePositionEtLaPositionSonNumero) {
    for (const Materiel& materiel : {M(0, 1, 0, 1),
                                     M(1, 0, 1, 0),
                                     M(1, 1, 0, 1),
                                     M(2, 0, 1, 0),
                                     M(0, 3, 0, 1),
                                     M(2, 0, 2, 0),
                                     M(1, 1, 1, 1)}) {
        const Indexeur index(materiel);
        // The larger tables one number in 97, which the sanitizers' build walks in time.
        const std::uint64_t pas = index.Taille() > 200000 ? 97 : 1;
        std::uint64_t positions = 0;
        for (std::uint64_t i = 0; i < index.Taille(); i += pas) {
            const auto position = index.Position(i);
            if (!position) continue;
            ++positions;
            ASSERT_EQ(index.Indice(*position), i) << Finales::Nom(materiel);
            ASSERT_EQ(Finales::MaterielDe(*position), materiel) << Finales::Nom(materiel);
            // No man on the row where it would have been crowned.
            ASSERT_FALSE(position->pieces[0] & ~position->dames & Dames::RangeesDames[0]);
            ASSERT_FALSE(position->pieces[1] & ~position->dames & Dames::RangeesDames[1]);
        }
        // Only two men of different sides can meet on one number: 40 squares they share.
        if (pas > 1) continue;
        const int croisements = materiel.pions[0] * materiel.pions[1];
        if (croisements == 0) EXPECT_EQ(positions, index.Taille()) << Finales::Nom(materiel);
        else EXPECT_LT(positions, index.Taille()) << Finales::Nom(materiel);
    }
}

// The sizes against what counting gives: three kings against one, the published 921,200.
TEST(IndexFinales, LesTaillesDesTables) {
    struct Cas {
        Materiel materiel;
        std::uint64_t taille;
    } cas[] = {
        {M(0, 3, 0, 1), 921200},
        {M(0, 1, 0, 1), 50 * 49},
        {M(1, 0, 0, 1), 45 * 49},
        {M(1, 0, 1, 0), 45 * 45},
    };
    for (const Cas& c : cas) EXPECT_EQ(Indexeur(c.materiel).Taille(), c.taille);
}

// Turned round, a position has the other side to move on the board seen from the other side;
// twice, it is itself.
TEST(IndexFinales, RetournerEchangeLesCamps) {
    const Dames::Position position = Fen("B:W28,K46:BK5,17");
    const Dames::Position retournee = Finales::Retourner(position);
    EXPECT_EQ(Dames::EcrireFen(retournee), "W:W34,K46:BK5,23");
    EXPECT_EQ(Finales::Retourner(retournee), position);
    EXPECT_EQ(Finales::Normaliser(position), retournee);
}

} // namespace
