#include "game/pendule.h"
#include "support/jeu_test.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// The clock the tests move by hand.
TPendule::Horloge::time_point Heure{};
TPendule::Horloge::time_point MaintenantDuTest() { return Heure; }

class Pendule : public JeuTest {
protected:
    Pendule() {
        Heure = {};
        jeu.Horloge.Pendule.Maintenant = &MaintenantDuTest;
    }
};

TEST(Cadence, LueCommeLesReglagesLaGardent) {
    struct Cas {
        const char* texte;
        std::optional<TCadence> cadence;
    } cas[] = {
        {"300+2", TCadence{300s, 2s}},
        {"300", TCadence{300s, 0s}},
        {"-", TCadence{}},
        {"1+60", TCadence{1s, 60s}},
        {"36000+0", TCadence{36000s, 0s}},
        {"0+0", std::nullopt},
        {"36001", std::nullopt},
        {"60+61", std::nullopt},
        {"-5", std::nullopt},
        {"300+", std::nullopt},
        {"+2", std::nullopt},
        {"5 min", std::nullopt},
        {"", std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(LireCadence(c.texte), c.cadence);
        if (c.cadence && c.cadence->Active()) {
            EXPECT_EQ(LireCadence(TexteCadence(*c.cadence)), c.cadence);
        }
    }
    EXPECT_EQ(TexteCadence({}), "-");
}

TEST(Cadence, LeTempsMontre) {
    const std::pair<milliseconds, const char*> temps[] = {{0ms, "0:00.0"},
                                                          {-500ms, "0:00.0"},
                                                          {9450ms, "0:09.4"},
                                                          {10s, "0:10"},
                                                          {65s, "1:05"},
                                                          {3600s, "60:00"}};
    for (auto [reste, texte] : temps) EXPECT_EQ(TexteTemps(reste), texte);
}

TEST(Cadence, LaPenduleCourtPourUnCampALaFois) {
    TPendule pendule;
    pendule.Maintenant = &MaintenantDuTest;
    Heure = {};
    pendule.Regler({5min, 2s});
    Heure += 10s;
    EXPECT_EQ(pendule.Reste(true), 5min) << "standing still until a side is given the move";
    pendule.Donner(true);
    Heure += 10s;
    EXPECT_EQ(pendule.Reste(true), 4min + 50s);
    EXPECT_EQ(pendule.Reste(false), 5min);
    pendule.Donner(false);
    EXPECT_EQ(pendule.Reste(true), 4min + 52s) << "the side that moved gets its increment";
    pendule.Donner(false);
    EXPECT_EQ(pendule.Reste(true), 4min + 52s) << "only once";
    pendule.Suspendre();
    Heure += 1min;
    pendule.Reprendre();
    Heure += 3s;
    EXPECT_EQ(pendule.Reste(false), 4min + 57s) << "a box open does not count";
    EXPECT_EQ(pendule.Tombee(), std::nullopt);
    Heure += 5min;
    EXPECT_EQ(pendule.Tombee(), std::optional<bool>(false));
    pendule.Arreter();
    EXPECT_EQ(pendule.Tombee(), std::nullopt);
}

// The flag falls at the clock's tick: the game ends on a box that says so, and the next game
// starts with its full time.
TEST_F(Pendule, UnDrapeauTombeFinitLaPartie) {
    struct Cas {
        bool joueur;
        const char* texte;
    } cas[] = {
        {true, "Votre temps est écoulé : vous avez perdu :-(\nVoulez vous rejouer ?"},
        {false, "Le temps de l'ordinateur est écoulé : vous avez gagné !!!\nVoulez vous rejouer ?"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        jeu.ChoisirCadence({3s, 0s});
        jeu.DebutPartie();
        ASSERT_TRUE(jeu.Horloge.Minuterie.Enabled);
        if (!c.joueur) jeu.Horloge.Pendule.Donner(false);
        Heure += 2s;
        jeu.MinuteriePenduleTimer();
        EXPECT_EQ(TextesBoites(), std::vector<std::string>{});
        EXPECT_EQ(jeu.Horloge.Panel.Caption,
                  c.joueur ? "Ordinateur  0:03.0\nVous  0:01.0"
                           : "Ordinateur  0:01.0\nVous  0:03.0");
        plateforme.reponses = {Reponse::Oui};
        Heure += 1s;
        jeu.MinuteriePenduleTimer();
        EXPECT_EQ(TextesBoites(), std::vector<std::string>{c.texte});
        EXPECT_EQ(jeu.Annonces.back(),
                  std::string(c.texte).substr(0, std::string(c.texte).find('\n')));
        EXPECT_EQ(jeu.Horloge.Pendule.Reste(true), 3s);
        EXPECT_TRUE(jeu.TourJoueur);
        plateforme.boites.clear();
    }
}

// A box stops the clock while it is open: the watchdog's rule for the computer, the player's
// time too.
TEST_F(Pendule, UneBoiteOuverteArreteLaPendule) {
    jeu.ChoisirCadence({1min, 0s});
    jeu.DebutPartie();
    plateforme.pendantUneBoite = [] { Heure += 10min; };
    jeu.Demander(TypeBoite::Information, "Une question", Boutons::OK);
    Heure += 5s;
    EXPECT_EQ(jeu.Horloge.Pendule.Reste(true), 55s);
    jeu.MinuteriePenduleTimer();
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{"Une question"});
}

TEST_F(Pendule, LExpertPartageSonTempsEtSansPenduleRien) {
    jeu.DebutPartie();
    EXPECT_FALSE(jeu.Horloge.Minuterie.Enabled);
    EXPECT_EQ(jeu.Horloge.Panel.Caption, "");
    EXPECT_EQ(jeu.LimitesExpert().temps, 1s);
    EXPECT_EQ(jeu.LimitesExpert().vise, 0s) << "no clock, a fixed time";
    // On a clock, never more than three seconds, and less with less time left.
    jeu.ChoisirCadence({15min, 0s});
    jeu.DebutPartie();
    EXPECT_EQ(jeu.LimitesExpert().temps, 3s);
    EXPECT_EQ(jeu.LimitesExpert().vise, 3s);
    jeu.ChoisirCadence({30s, 0s});
    jeu.DebutPartie();
    EXPECT_LT(jeu.LimitesExpert().temps, 3s);
    EXPECT_GT(jeu.LimitesExpert().vise, 0s);
    EXPECT_LT(jeu.LimitesExpert().vise, 1s);
}

// A cadence chosen during a game is the next game's, and the player is told so; the one the
// game already has, or a cancelled dialog, says nothing.
TEST_F(Pendule, LesArticlesDuMenuChoisissentLaPartieSuivante) {
    const std::string prochaine = "La pendule choisie partira avec la prochaine partie.";
    jeu.DebutPartie();
    jeu.Cliquer(jeu.MenuPendule3Plus2);
    EXPECT_TRUE(jeu.MenuPendule3Plus2.Checked);
    EXPECT_FALSE(jeu.MenuPenduleAucune.Checked);
    EXPECT_EQ(jeu.Horloge.Cadence, (TCadence{3min, 2s}));
    EXPECT_FALSE(jeu.Horloge.Pendule.Active()) << "the game in progress keeps its own";
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{prochaine});
    EXPECT_EQ(plateforme.boites.back().type, TypeBoite::Information);

    jeu.DebutPartie();
    EXPECT_EQ(jeu.Horloge.Pendule.Cadence(), (TCadence{3min, 2s}));
    plateforme.boites.clear();
    jeu.Cliquer(jeu.MenuPendule3Plus2);
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{});
    jeu.Cliquer(jeu.MenuPenduleAutre);
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{});
    EXPECT_TRUE(jeu.MenuPendule3Plus2.Checked) << "cancelled, the choice stays";
    EXPECT_FALSE(jeu.MenuPenduleAutre.Checked);
}

// "Autre cadence..." asks for any cadence, the one chosen proposed (or ten minutes and five
// seconds without one); a cadence the menu has checks its own item, any other this one. An
// answer that is no cadence changes nothing.
TEST_F(Pendule, UneAutreCadenceSeChoisitDansUnDialogue) {
    jeu.DebutPartie();
    struct Cas {
        std::optional<std::string> reponse;
        TCadence choisie;
        TMenuItem TFeuilleDamier::*cochee;
    } cas[] = {
        {"450+3", {450s, 3s}, &TFeuilleDamier::MenuPenduleAutre},
        {"600+0", {10min, 0s}, &TFeuilleDamier::MenuPendule10},
        {"0+0", {10min, 0s}, &TFeuilleDamier::MenuPendule10},
        {std::nullopt, {10min, 0s}, &TFeuilleDamier::MenuPendule10},
    };
    std::vector<std::string> proposees;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reponse.value_or("cancelled"));
        proposees.push_back(
            TexteCadence(jeu.Horloge.Cadence.Active() ? jeu.Horloge.Cadence : TCadence{10min, 5s}));
        plateforme.cadences = {c.reponse};
        jeu.Cliquer(jeu.MenuPenduleAutre);
        EXPECT_EQ(jeu.Horloge.Cadence, c.choisie);
        EXPECT_TRUE((jeu.*c.cochee).Checked);
        int cochees = 0;
        for (auto& [item, cadence] : jeu.CadencesDuMenu()) cochees += item->Checked;
        EXPECT_EQ(cochees + jeu.MenuPenduleAutre.Checked, 1);
    }
    EXPECT_EQ(plateforme.cadencesProposees,
              (std::vector<std::string>{"600+5", "450+3", "600+0", "600+0"}));
    plateforme.cadences = {"450+3"};
    jeu.Cliquer(jeu.MenuPenduleAutre);
    jeu.DebutPartie();
    EXPECT_EQ(jeu.Horloge.Pendule.Cadence(), (TCadence{450s, 3s}));
    // A cadence read from the settings that the menu lacks checks "Autre cadence...".
    jeu.ChoisirCadence({5s, 0s});
    EXPECT_TRUE(jeu.MenuPenduleAutre.Checked);
    for (auto& [item, cadence] : jeu.CadencesDuMenu()) EXPECT_FALSE(item->Checked);
    jeu.ChoisirCadence({10min, 0s});
    EXPECT_TRUE(jeu.MenuPendule10.Checked);
    EXPECT_FALSE(jeu.MenuPenduleAutre.Checked);
}

// The window is told whose time runs: the side to move; none without a clock, nor over the
// box that ends the game.
TEST_F(Pendule, LeCampDontLeTempsCourt) {
    jeu.DebutPartie();
    EXPECT_EQ(jeu.Horloge.QuiTourne, std::nullopt);
    jeu.ChoisirCadence({5min, 0s});
    jeu.DebutPartie();
    EXPECT_EQ(jeu.Horloge.QuiTourne, std::optional<bool>(true));
    jeu.Horloge.Pendule.Donner(false);
    jeu.MinuteriePenduleTimer();
    EXPECT_EQ(jeu.Horloge.QuiTourne, std::optional<bool>(false));
    std::vector<std::optional<bool>> pendantLaBoite;
    plateforme.pendantUneBoite = [&] { pendantLaBoite.push_back(jeu.Horloge.QuiTourne); };
    plateforme.reponses = {Reponse::Oui};
    Heure += 5min + 1s;
    jeu.MinuteriePenduleTimer();
    EXPECT_EQ(pendantLaBoite, std::vector<std::optional<bool>>{std::nullopt});
    EXPECT_EQ(jeu.Horloge.QuiTourne, std::optional<bool>(true)) << "the next game's";
}

} // namespace
