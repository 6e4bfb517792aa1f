#include "learning/autojeu.h"
#include "rules/rafles.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

namespace {

using namespace Apprentissage;

ReglagesAutojeu Reglages() {
    ReglagesAutojeu reglages;
    reglages.ouvertures = {Dames::PositionDeDepart()};
    reglages.graine = 4;
    reglages.noeuds = 300;
    return reglages;
}

std::string Jouer(const std::string& chemin, std::uint64_t parties, int fils) {
    auto ouvert = EcrivainDonnees::Ouvrir(chemin, 4, 300);
    if (auto* erreur = std::get_if<std::string>(&ouvert)) return *erreur;
    auto erreur = Autojeu(Reglages(), std::get<EcrivainDonnees>(ouvert), parties, fils, {});
    return erreur.value_or("");
}

// The same graine gives the same file, on one thread or several, in one run or two: each game
// depends on its number alone, and the games are written in their order.
TEST(Autojeu, LeFichierNeDependQueDeLaGraine) {
    DossierTemporaire dossier;
    ASSERT_EQ(Jouer(dossier / "un.qpar", 8, 1), "");
    ASSERT_EQ(Jouer(dossier / "trois.qpar", 5, 3), "");
    ASSERT_EQ(Jouer(dossier / "trois.qpar", 8, 3), "");
    EXPECT_EQ(LireOctets(dossier / "un.qpar"), LireOctets(dossier / "trois.qpar"));
}

// Only quiet positions, each game's under its number and its result, the plies in order.
TEST(Autojeu, UnePartieDonneSesPositionsCalmesEtSonResultat) {
    Expert::Moteur moteur(1);
    for (std::uint32_t numero = 0; numero < 4; ++numero) {
        const auto partie = JouerPartie(Reglages(), numero, moteur);
        ASSERT_FALSE(partie.empty());
        for (std::size_t k = 0; k < partie.size(); ++k) {
            const Echantillon& e = partie[k];
            EXPECT_FALSE(Dames::PriseExiste<Dames::Camp::Blanc>(e.position) ||
                         Dames::PriseExiste<Dames::Camp::Noir>(e.position));
            EXPECT_EQ(e.partie, numero);
            EXPECT_EQ(e.issue, partie[0].issue);
            if (k > 0) {
                EXPECT_GT(e.ply, partie[k - 1].ply);
            }
        }
    }
}

} // namespace
