#include "expert/moteur.h"
#include "rules/outils.h"

#include <thread>

namespace {

using namespace Dames;

// The plain minimax that the search must agree with: the plies to a forced win of the side to
// move within n plies (a side without a move has lost), or -1.
int GainEn(const Position& position, Regles regles, int n);
int PerteEn(const Position& position, Regles regles, int n) {
    ListeCoups coups;
    GenererCoups(position, regles, coups);
    if (coups.EstVide()) return 0;
    int plusLongue = 0;
    for (const Coup& coup : coups) {
        Position apres = position;
        apres.Jouer(coup);
        const int gain = GainEn(apres, regles, n - 1);
        if (gain < 0) return -1;
        plusLongue = std::max(plusLongue, gain + 1);
    }
    return plusLongue;
}
int GainEn(const Position& position, Regles regles, int n) {
    if (n <= 0) return -1;
    ListeCoups coups;
    GenererCoups(position, regles, coups);
    int plusCourte = -1;
    for (const Coup& coup : coups) {
        Position apres = position;
        apres.Jouer(coup);
        const int perte = PerteEn(apres, regles, n - 1);
        if (perte >= 0 && (plusCourte < 0 || perte + 1 < plusCourte)) plusCourte = perte + 1;
    }
    return plusCourte;
}

bool EstLegal(const Position& position, Regles regles, const Coup& coup) {
    ListeCoups coups;
    GenererCoups(position, regles, coups);
    return std::find(coups.begin(), coups.end(), coup) != coups.end();
}

// Won endings: the search finds the shortest forced win, as the plain minimax does, and
// plays a move that keeps it.
TEST(Expert, TrouveLesGainsForces) {
    struct Cas {
        const char* quoi;
        const char* fen;
        int plies;
    } cas[] = {
        {"the last black man taken", "W:W27,28:B22", 1},
        {"a king shuts in the last man", "W:WK46:B5", 3},
        {"a man and a king against two men", "W:W28,K50:B12,13", 9},
    };
    for (const Cas& c : cas)
        for (Regles regles : {Regles::Officielles, Regles::Classiques}) {
            const Position position = Fen(c.fen);
            ASSERT_EQ(GainEn(position, regles, c.plies), c.plies) << c.quoi;
            Expert::Moteur moteur(1);
            const auto resultat = moteur.Chercher(position, regles, {}, {.profondeur = 12});
            ASSERT_TRUE(resultat.trouve) << c.quoi;
            EXPECT_EQ(resultat.dernier.score, Expert::Gain - c.plies) << c.quoi;
            Position apres = position;
            apres.Jouer(resultat.coup);
            EXPECT_EQ(PerteEn(apres, regles, c.plies - 1), c.plies - 1) << c.quoi;
        }
}

// A capture is compulsory, and officially the one that takes the most.
TEST(Expert, PrendQuandIlFaut) {
    const Position position = Fen("W:W38,43:B32,33,22,12");
    for (Regles regles : {Regles::Officielles, Regles::Classiques}) {
        Expert::Moteur moteur(1);
        const auto resultat = moteur.Chercher(position, regles, {}, {.profondeur = 6});
        ASSERT_TRUE(resultat.trouve);
        EXPECT_TRUE(EstLegal(position, regles, resultat.coup));
        EXPECT_TRUE(resultat.coup.EstPrise());
        if (regles == Regles::Officielles) {
            EXPECT_EQ(resultat.coup.NbPrises(), 3);
        }
    }
}

// The only legal move is answered without a search; no move, no answer.
TEST(Expert, CoupUniqueOuAucun) {
    struct Cas {
        const char* quoi;
        const char* fen;
        bool trouve;
    } cas[] = {
        {"one capture, the only move", "W:W46:B41", true},
        {"a man walled in", "W:W46:B37,41", false},
        {"no piece left", "W:W:B1", false},
    };
    for (const Cas& c : cas) {
        const Position position = Fen(c.fen);
        Expert::Moteur moteur(1);
        int rapports = 0;
        const auto resultat = moteur.Chercher(
            position, Regles::Officielles, {}, {}, [&](const Expert::Rapport&) { ++rapports; });
        EXPECT_EQ(resultat.trouve, c.trouve) << c.quoi;
        EXPECT_EQ(resultat.dernier.noeuds, 0u) << c.quoi;
        EXPECT_EQ(rapports, 0) << c.quoi;
        if (c.trouve) {
            EXPECT_TRUE(EstLegal(position, Regles::Officielles, resultat.coup));
        }
    }
}

// Asked from another thread, a search without limits stops, its helping threads with it, and
// still gives a legal move.
TEST(Expert, ArreterDepuisUnAutreFil) {
    const Position position = PositionDeDepart();
    for (int fils : {1, 4})
        for (auto attente : {std::chrono::milliseconds(0), std::chrono::milliseconds(50)}) {
            Expert::Moteur moteur(4);
            moteur.ChoisirFils(fils);
            Expert::Resultat resultat;
            std::atomic<bool> fini = false;
            std::thread recherche([&] {
                resultat = moteur.Chercher(position, Regles::Officielles, {}, {});
                fini = true;
            });
            std::this_thread::sleep_for(attente);
            // Until the search has begun, a stop would be forgotten by its start.
            while (!fini) {
                moteur.Arreter();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            recherche.join();
            EXPECT_TRUE(resultat.trouve);
            EXPECT_TRUE(EstLegal(position, Regles::Officielles, resultat.coup));
        }
}

// One thread searches exactly as the engine always has, however many it had before: the same
// move, score, line and nodes, search after search.
TEST(Expert, UnFilChercheCommeAvant) {
    const char* fens[] = {"W:W31-50:B1-20",
                          "W:W25,27,28,30,32,33,34,35,37,38:B12,13,14,16,18,19,21,23,24,26",
                          "B:W27,34,35,39,40,41,42,46,47,48,49,50:B1,2,3,4,6,8,9,10,11,12,17,23"};
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        const Position position = Fen(fen);
        const Expert::Limites limites{.profondeur = 8, .livre = false};
        Expert::Moteur seul(4);
        const auto attendu = seul.Chercher(position, Regles::Officielles, {}, limites);
        Expert::Moteur revenu(4);
        revenu.ChoisirFils(4);
        revenu.Chercher(position, Regles::Officielles, {}, limites);
        revenu.ChoisirFils(1);
        revenu.NouvellePartie();
        const auto trouve = revenu.Chercher(position, Regles::Officielles, {}, limites);
        EXPECT_TRUE(trouve.coup == attendu.coup);
        EXPECT_EQ(trouve.dernier.score, attendu.dernier.score);
        EXPECT_EQ(trouve.dernier.noeuds, attendu.dernier.noeuds);
        EXPECT_TRUE(trouve.dernier.variante == attendu.dernier.variante);
    }
}

// On four threads the main one still reports each depth in turn, and its line begins with
// the move played.
TEST(Expert, QuatreFilsCherchentEnsemble) {
    const Position position =
        Fen("W:W25,27,28,30,32,33,34,35,37,38:B12,13,14,16,18,19,21,23,24,26");
    Expert::Moteur moteur(4);
    moteur.ChoisirFils(4);
    std::vector<int> profondeurs;
    const auto resultat = moteur.Chercher(
        position,
        Regles::Officielles,
        {},
        {.profondeur = 10, .livre = false},
        [&](const Expert::Rapport& rapport) { profondeurs.push_back(rapport.profondeur); });
    EXPECT_EQ(profondeurs, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_TRUE(resultat.trouve);
    EXPECT_TRUE(EstLegal(position, Regles::Officielles, resultat.coup));
    EXPECT_TRUE(resultat.dernier.variante.front() == resultat.coup);
    // A capture the rules force is found whatever the threads write into the table.
    const Position prise = Fen("W:W38,43:B32,33,22,12");
    const auto force = moteur.Chercher(prise, Regles::Officielles, {}, {.profondeur = 8});
    EXPECT_EQ(force.coup.NbPrises(), 3);
}

// A move back to a position of the game's past draws: behind in material, the side to move
// takes it, and scores it level; without that past it does not.
TEST(Expert, LaRepetitionEstNulle) {
    const Position position = Fen("W:WK46:BK4,K15,K20,K24");
    const auto coup = std::get<Coup>(LireCoup("46-41", position, Regles::Officielles));
    Position repetee = position;
    repetee.Jouer(coup);
    const std::vector<Position> passe = {repetee};
    Expert::Moteur moteur(1);
    const auto avecPasse = moteur.Chercher(position, Regles::Officielles, passe, {.profondeur = 4});
    EXPECT_TRUE(avecPasse.coup == coup);
    EXPECT_EQ(avecPasse.dernier.score, 0);
    moteur.NouvellePartie();
    const auto sansPasse = moteur.Chercher(position, Regles::Officielles, {}, {.profondeur = 4});
    EXPECT_LT(sansPasse.dernier.score, 0);
}

// Each finished depth is reported, up to the depth asked; the window's events are pumped.
TEST(Expert, RapporteChaqueProfondeurEtPompe) {
    Expert::Moteur moteur(4);
    std::vector<int> profondeurs;
    int pompes = 0;
    const auto resultat = moteur.Chercher(
        PositionDeDepart(),
        Regles::Classiques,
        {},
        {.profondeur = 9},
        [&](const Expert::Rapport& rapport) {
            profondeurs.push_back(rapport.profondeur);
            EXPECT_FALSE(rapport.variante.empty());
        },
        [&] { ++pompes; });
    EXPECT_EQ(profondeurs, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(resultat.dernier.profondeur, 9);
    EXPECT_TRUE(resultat.dernier.variante.front() == resultat.coup);
    const auto limite = moteur.Chercher(PositionDeDepart(),
                                        Regles::Classiques,
                                        {},
                                        {.temps = std::chrono::milliseconds(100)},
                                        {},
                                        [&] { ++pompes; });
    EXPECT_GT(pompes, 0);
    EXPECT_TRUE(limite.trouve);
}

} // namespace
