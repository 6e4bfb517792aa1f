#include "expert/evaluation.h"
#include "expert/poids.h"
#include "learning/entrainement.h"
#include "rules/nulles.h"
#include "rules/outils.h"
#include "rules/rafles.h"

#include <random>

namespace {

using namespace Dames;

// Positions of every kind: the start, middle games, kings on both sides, then positions
// reached by random legal moves.
std::vector<Position> Positions() {
    std::vector<Position> positions = {
        PositionDeDepart(),
        Fen("W:W25,27,28,30,32,33,34,35,37,38:B12,13,14,16,18,19,21,23,24,26"),
        Fen("B:W27,34,35,39,40,41,42,46,47,48,49,50:B1,2,3,4,6,8,9,10,11,12,17,23"),
        Fen("W:WK5,K46,30,45:BK1,K50,6,16"),
    };
    std::mt19937 hasard(7);
    for (int partie = 0; partie < 20; ++partie) {
        Position position = PositionDeDepart();
        ListeCoups coups;
        for (int ply = 0; ply < 120; ++ply) {
            GenererCoups(position, Regles::Officielles, coups);
            if (coups.EstVide()) break;
            position.Jouer(
                coups[static_cast<int>(hasard() % static_cast<unsigned>(coups.Taille()))]);
            if (ply % 10 == 9) positions.push_back(position);
        }
    }
    return positions;
}

// The board turned half a turn, the colours swapped: the same game for the other side.
Position Retournee(const Position& position) {
    Position retournee;
    const auto tourner = [](Bitboard cases) {
        Bitboard tournees = 0;
        PourChaque(cases, [&](int bit) {
            tournees |= Bit(BitDeCase(NbCasesJouables + 1 - CaseDuBit(bit)));
        });
        return tournees;
    };
    retournee.pieces[0] = tourner(position.pieces[1]);
    retournee.pieces[1] = tourner(position.pieces[0]);
    retournee.dames = tourner(position.dames);
    retournee.trait = Adversaire(position.trait);
    return retournee;
}

std::vector<float> PoidsAuHasard(std::uint32_t graine) {
    std::mt19937 hasard(graine);
    std::vector<float> theta(Expert::NbPoidsAppris);
    // Multiples of an eighth, as the file holds them.
    for (float& poids : theta)
        poids = static_cast<float>(static_cast<int>(hasard() % 801) - 400) / Expert::Echelle;
    return theta;
}

std::vector<std::int16_t> EnFichier(const std::vector<float>& theta) {
    std::vector<std::int16_t> poids;
    for (float t : theta) poids.push_back(static_cast<std::int16_t>(t * Expert::Echelle));
    return poids;
}

// Each region's index read square by square: block (j, k) is rows 2j..2j+3, squares k and
// k + 1 of each row of five, the first square the lowest digit; a white man 1, a black man 2,
// a king nothing.
TEST(Motifs, LesIndicesSontCeuxDesCasesDeChaqueRegion) {
    for (const Position& position : Positions())
        for (int region = 0; region < Expert::RegionsAppariees; ++region) {
            int indice = 0;
            for (int p = Expert::CasesParRegion - 1; p >= 0; --p) {
                const int rangee = 2 * (region / 4) + p / 2;
                const int numero = 5 * rangee + region % 4 + p % 2 + 1;
                const Bitboard bit = Bit(BitDeCase(numero));
                const Bitboard pion = bit & ~position.dames;
                indice = 3 * indice + (position.De(Camp::Blanc) & pion  ? 1
                                       : position.De(Camp::Noir) & pion ? 2
                                                                        : 0);
            }
            EXPECT_EQ(Expert::LireTraits(position).indices[static_cast<std::size_t>(region)],
                      indice)
                << EcrireFen(position) << ", région " << region;
        }
}

// Whatever the weights, a position and its twin for the other side are worth the same to the
// side to move: the last eight regions read the first eight's weights the right way round.
TEST(Motifs, UnePositionVautAutantPourLAutreCamp) {
    const auto poids = Expert::Deplier(EnFichier(PoidsAuHasard(3)));
    for (const Position& position : Positions())
        EXPECT_EQ(Expert::EvaluerMotifs(position, *poids),
                  Expert::EvaluerMotifs(Retournee(position), *poids))
            << EcrireFen(position);
}

// The trainer's score and the evaluation's agree on the quiet positions it learns from, to
// the rounding of the evaluation: what is learned is what is played.
TEST(Motifs, LEvaluationCompteCommeLEntraineur) {
    const auto theta = PoidsAuHasard(5);
    const auto poids = Expert::Deplier(EnFichier(theta));
    int calmes = 0;
    for (const Position& position : Positions()) {
        if (PriseExiste<Camp::Blanc>(position) || PriseExiste<Camp::Noir>(position) ||
            FinaleDe(position) != Finale::Aucune)
            continue;
        ++calmes;
        const double blanc = Apprentissage::Score(theta, Apprentissage::ExempleDe({position}));
        const double attendu = position.trait == Camp::Blanc ? blanc : -blanc;
        EXPECT_NEAR(Expert::EvaluerMotifs(position, *poids), attendu, 1.0) << EcrireFen(position);
    }
    EXPECT_GE(calmes, 20);
}

// The trainer starts from the hand-written evaluation: on quiet positions, where both count
// the same terms, they agree to the rounding.
TEST(Motifs, LeDepartDeLEntraineurEstLEvaluationALaMain) {
    const auto theta = Apprentissage::DepartALaMain();
    int calmes = 0;
    for (const Position& position : Positions()) {
        if (PriseExiste<Camp::Blanc>(position) || PriseExiste<Camp::Noir>(position) ||
            FinaleDe(position) != Finale::Aucune)
            continue;
        ++calmes;
        const double blanc = Apprentissage::Score(theta, Apprentissage::ExempleDe({position}));
        const int main = Expert::EvaluerALaMain(position);
        EXPECT_NEAR(position.trait == Camp::Blanc ? main : -main, blanc, 1.0)
            << EcrireFen(position);
    }
    EXPECT_GE(calmes, 20);
}

} // namespace
