#include "learning/autojeu.h"
#include "learning/entrainement.h"

#include <gtest/gtest.h>

namespace {

using namespace Apprentissage;

// The positions of a few dozen quick games.
const std::vector<Exemple>& Exemples() {
    static const std::vector<Exemple> exemples = [] {
        ReglagesAutojeu reglages;
        reglages.ouvertures = {Dames::PositionDeDepart()};
        reglages.noeuds = 300;
        Expert::Moteur moteur(1);
        std::vector<Exemple> lus;
        for (std::uint32_t numero = 0; numero < 30; ++numero)
            for (const Echantillon& e : JouerPartie(reglages, numero, moteur))
                lus.push_back(ExempleDe(e));
        return lus;
    }();
    return exemples;
}

ReglagesEntrainement Reglages(int fils) {
    ReglagesEntrainement reglages;
    reglages.passes = 3;
    reglages.lot = 1024;
    reglages.partControle = 0.1;
    reglages.fils = fils;
    return reglages;
}

// The loss of the positions learned from falls pass after pass, and the scale fitted to the
// hand-written evaluation is a plausible one (a man worth a good share of a game).
TEST(Entrainement, LaPerteBaisseAChaquePasse) {
    const auto resultat = Entrainer(Exemples(), Reglages(2), {});
    ASSERT_EQ(resultat.courbe.size(), 4u);
    for (std::size_t k = 1; k < resultat.courbe.size(); ++k)
        EXPECT_LT(resultat.courbe[k].apprentissage, resultat.courbe[k - 1].apprentissage) << k;
    EXPECT_GT(resultat.echelle, 20);
    EXPECT_LT(resultat.echelle, 5000);
    EXPECT_EQ(resultat.poids.size(), static_cast<std::size_t>(Expert::NbPoidsAppris));
}

// The same graine gives the same weights whatever the number of threads; another graine holds
// other games out and shuffles otherwise.
TEST(Entrainement, LesPoidsNeDependentQueDeLaGraine) {
    const auto un = Entrainer(Exemples(), Reglages(1), {});
    EXPECT_EQ(un.poids, Entrainer(Exemples(), Reglages(3), {}).poids);
    auto autre = Reglages(1);
    autre.graine = 2;
    EXPECT_NE(un.poids, Entrainer(Exemples(), autre, {}).poids);
}

} // namespace
