#include "expert/service.h"
#include "rules/outils.h"

#include <condition_variable>
#include <mutex>

namespace {

using namespace std::chrono_literals;

const char* const MilieuOuvert =
    "B:W27,34,35,39,40,41,42,46,47,48,49,50:B1,2,3,4,6,8,9,10,11,12,17,23";
const char* const MilieuClassique =
    "W:W25,27,28,30,32,33,34,35,37,38:B12,13,14,16,18,19,21,23,24,26";

// A service whose words a test collects and waits for; a deadline keeps a fault from hanging
// the test, it measures nothing.
class Services : public ::testing::Test {
protected:
    struct Fin {
        std::uint64_t numero;
        Expert::Resultat resultat;
    };

    std::mutex verrou;
    std::condition_variable reveil;
    std::vector<Fin> fins;
    std::vector<std::uint64_t> profondeurs; // the request of each depth heard
    // Last: it ends first, while what its callbacks touch is still there.
    Expert::ServiceMoteur service{16};

    void SetUp() override {
        service.Regler([](Expert::Moteur& moteur) { moteur.UtiliserLivre(nullptr); });
    }

    // What a search leaves in the table weighs on the next: the engine made anew compares.
    void NouvellePartie() {
        service.Regler([](Expert::Moteur& moteur) { moteur.NouvellePartie(); });
    }

    Expert::Demande DemandeDe(const Dames::Position& position, Expert::Limites limites) {
        Expert::Demande demande;
        demande.position = position;
        demande.limites = limites;
        demande.compteRendu = [this](std::uint64_t numero, const Expert::Rapport&) {
            std::lock_guard garde(verrou);
            profondeurs.push_back(numero);
            reveil.notify_all();
        };
        demande.fin = [this](std::uint64_t numero, const Expert::Resultat& resultat) {
            std::lock_guard garde(verrou);
            fins.push_back({numero, resultat});
            reveil.notify_all();
        };
        return demande;
    }

    // The result of that request, once it has come.
    std::optional<Expert::Resultat> Attendu(std::uint64_t numero) {
        std::unique_lock garde(verrou);
        const auto venu = [&] {
            return std::find_if(
                fins.begin(), fins.end(), [&](const Fin& f) { return f.numero == numero; });
        };
        if (!reveil.wait_for(garde, 1min, [&] { return venu() != fins.end(); })) return {};
        return venu()->resultat;
    }

    void AttendreUneProfondeur(std::uint64_t numero) {
        std::unique_lock garde(verrou);
        ASSERT_TRUE(reveil.wait_for(garde, 1min, [&] {
            return std::find(profondeurs.begin(), profondeurs.end(), numero) != profondeurs.end();
        }));
    }

    static Expert::Resultat Direct(const Dames::Position& position, int profondeur) {
        Expert::Moteur moteur(16);
        moteur.UtiliserLivre(nullptr);
        return moteur.Chercher(
            position, Dames::Regles::Officielles, {}, {.profondeur = profondeur});
    }
};

// At a fixed depth the service finds what the engine itself finds, request after request.
TEST_F(Services, LeMemeCoupQueLeMoteurAProfondeurFixe) {
    for (const char* fen : {MilieuOuvert, MilieuClassique, "W:W31-50:B1-20"}) {
        SCOPED_TRACE(fen);
        const Dames::Position position = Fen(fen);
        NouvellePartie();
        const auto numero = service.Lancer(DemandeDe(position, {.profondeur = 7}));
        const auto resultat = Attendu(numero);
        ASSERT_TRUE(resultat);
        const Expert::Resultat direct = Direct(position, 7);
        EXPECT_TRUE(resultat->trouve);
        EXPECT_EQ(resultat->coup, direct.coup);
        EXPECT_EQ(resultat->dernier.score, direct.dernier.score);
    }
}

// A search without end replaced by another: the later one's number carries the later one's
// move, and the older one, stopped, answers under its own number only.
TEST_F(Services, UneDemandePerimeeNePassePasPourLaSuivante) {
    const Dames::Position longue = Fen(MilieuClassique);
    const Dames::Position courte = Fen(MilieuOuvert);
    const auto premiere = service.Lancer(DemandeDe(longue, {}));
    AttendreUneProfondeur(premiere);
    NouvellePartie();
    const auto seconde = service.Lancer(DemandeDe(courte, {.profondeur = 6}));
    EXPECT_GT(seconde, premiere);
    const auto resultat = Attendu(seconde);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->coup, Direct(courte, 6).coup);
    ASSERT_TRUE(Attendu(premiere));
    std::lock_guard garde(verrou);
    ASSERT_EQ(fins.size(), 2u);
    EXPECT_EQ(fins[0].numero, premiere);
    EXPECT_EQ(fins[1].numero, seconde);
}

// A request replaced before its turn came is never searched nor answered.
TEST_F(Services, UneDemandeRemplaceeAvantSonTourEstOubliee) {
    const auto bloquante = service.Confier([](Expert::ServiceMoteur::Poste& poste) {
        while (!poste.Abandonne()) std::this_thread::sleep_for(1ms);
    });
    const auto oubliee = service.Lancer(DemandeDe(Fen(MilieuOuvert), {.profondeur = 3}));
    const auto derniere = service.Lancer(DemandeDe(Fen(MilieuClassique), {.profondeur = 3}));
    EXPECT_LT(bloquante, oubliee);
    ASSERT_TRUE(Attendu(derniere));
    service.Attendre();
    std::lock_guard garde(verrou);
    ASSERT_EQ(fins.size(), 1u);
    EXPECT_EQ(fins[0].numero, derniere);
}

// Stopped in the middle of a search without limits, the service answers with the move it has,
// then searches again when asked.
TEST_F(Services, ArreteePuisRelancee) {
    const Dames::Position position = Fen(MilieuClassique);
    const auto infinie = service.Lancer(DemandeDe(position, {}));
    AttendreUneProfondeur(infinie);
    service.Arreter();
    const auto arretee = Attendu(infinie);
    ASSERT_TRUE(arretee);
    EXPECT_TRUE(arretee->trouve);
    NouvellePartie();
    const auto numero = service.Lancer(DemandeDe(position, {.profondeur = 6}));
    const auto resultat = Attendu(numero);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->coup, Direct(position, 6).coup);
}

// The settings apply in the order asked, between two searches: the step changes what a
// search of the same position at the same depth finds.
TEST_F(Services, LesReglagesSuiventLOrdreDemande) {
    const Dames::Position position = Fen(MilieuOuvert);
    std::vector<std::uint64_t> noeuds;
    for (int force : {Expert::ForceComplete, 1, Expert::ForceComplete}) {
        service.Regler([force](Expert::Moteur& moteur) {
            moteur.NouvellePartie();
            moteur.ChoisirForce(force, 0);
        });
        const auto resultat = Attendu(service.Lancer(DemandeDe(position, {.profondeur = 5})));
        ASSERT_TRUE(resultat);
        noeuds.push_back(resultat->dernier.noeuds);
    }
    EXPECT_EQ(noeuds[0], noeuds[2]);
    EXPECT_NE(noeuds[0], noeuds[1]);
}

// Its end stops the search under way: the result still comes, once.
TEST(ServiceMoteur, SaFinArreteLaRechercheEnCours) {
    std::atomic<int> fins = 0;
    std::atomic<bool> commence = false;
    {
        Expert::ServiceMoteur service(16);
        Expert::Demande demande;
        demande.position = Dames::PositionDeDepart();
        demande.limites.livre = false;
        demande.compteRendu = [&](std::uint64_t, const Expert::Rapport&) { commence = true; };
        demande.fin = [&](std::uint64_t, const Expert::Resultat&) { ++fins; };
        service.Lancer(std::move(demande));
        for (int k = 0; k < 60000 && !commence; ++k) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(commence);
    }
    EXPECT_EQ(fins, 1);
}

} // namespace
