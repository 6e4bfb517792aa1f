#include "rules/outils.h"
#include "rules/rafles.h"

#include <random>

namespace {

using namespace Dames;

// Positions where some side must take: kings among many men, where the game's own rules follow
// tens of thousands of states, and pieces placed at random from a graine.
std::vector<Position> PositionsDePrises() {
    std::vector<Position> positions;
    for (const char* fen : {"W:WK6,K45:B7,8,9,10,11,13,18,19,20,21,22,29,30,31,32,33,41,42,43,44",
                            "W:WK34,K49:B6,7,8,9,10,17,18,19,20,27,28,29,30,31,33,38,39,40,41,42",
                            "B:W6,9,10,11,20,21,22,23,30,K31,33,37,41,42,43,44,46:BK17,K24",
                            "W:WK46,19:B32,18,17,38",
                            "W:W27:B22,23,33,32"})
        positions.push_back(Fen(fen));
    std::mt19937 hasard(25);
    while (positions.size() < 300) {
        Position position;
        position.trait = hasard() % 2 ? Camp::Blanc : Camp::Noir;
        for (int n = 1; n <= NbCasesJouables; ++n) {
            const std::uint32_t tirage = hasard() % 8;
            const Camp camp = tirage % 2 ? Camp::Noir : Camp::Blanc;
            const bool dame =
                tirage == 0 || tirage == 1 || (RangeesDames[Indice(camp)] & Bit(BitDeCase(n)));
            if (tirage > 5 || Compter(position.De(camp)) == MaxPieces) continue;
            position.pieces[Indice(camp)] |= Bit(BitDeCase(n));
            if (dame) position.dames |= Bit(BitDeCase(n));
        }
        const bool due = position.trait == Camp::Blanc ? PriseExiste<Camp::Blanc>(position)
                                                       : PriseExiste<Camp::Noir>(position);
        if (due) positions.push_back(position);
    }
    return positions;
}

std::vector<Coup> EnListe(const ListeCoups& coups) { return {coups.begin(), coups.end()}; }

// The captures counted are the generator's, in its order; under the game's own rules those of
// one piece alone are the generator's that start there, in its order too.
TEST(DamesRafles, CompteesOuDUnePieceCommeLeGenerateur) {
    for (const Position& position : PositionsDePrises())
        for (Regles regles : {Regles::Officielles, Regles::Classiques}) {
            SCOPED_TRACE(EcrireFen(position) +
                         (regles == Regles::Classiques ? " classiques" : " officielles"));
            ListeCoups tous, comptees;
            GenererCoups(position, regles, tous);
            Effort effort(EffortDeLecture);
            ASSERT_TRUE(PrisesComptees(position, regles, comptees, effort));
            EXPECT_EQ(EnListe(comptees), EnListe(tous));
            if (regles == Regles::Officielles) continue;
            PourChaque(position.De(position.trait), [&](int piece) {
                std::vector<Coup> attendues;
                for (const Coup& coup : tous)
                    if (coup.depart == piece) attendues.push_back(coup);
                ListeCoups siennes;
                ASSERT_TRUE(PrisesDeLaPiece(position, piece, siennes, effort));
                EXPECT_EQ(EnListe(siennes), attendues) << CaseDuBit(piece);
            });
        }
}

// An effort too small gives the search up and says so; the next search gives up at once.
TEST(DamesRafles, UnEffortEpuiseArreteLaRecherche) {
    const Position dames = PositionsDePrises().front();
    Effort effort(1000);
    ListeCoups coups;
    EXPECT_FALSE(PrisesDeLaPiece(dames, BitDeCase(6), coups, effort));
    EXPECT_TRUE(effort.Epuise());
    EXPECT_FALSE(PrisesComptees(Fen("W:W28:B33,3"), Regles::Officielles, coups, effort));
}

} // namespace
