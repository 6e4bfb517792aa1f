#include "support/jeu_test.h"

#include <array>

namespace {

using TourOrdi = JeuTest;
using Pieces = std::vector<std::pair<int, std::uint8_t>>;
using Notes = std::array<std::int32_t, 4>;

constexpr std::uint8_t PM = PionJoueur, PK = DameJoueur, CM = PionOrdi, CK = DameOrdi;

Notes NotesDe(const TFeuilleDamier& jeu, int carre) {
    const auto& n = jeu.NotesCoups[carre];
    return {n[1], n[2], n[3], n[4]};
}

// The values the trials give, one table row per situation.
TEST_F(TourOrdi, LesNotesDesCoups) {
    struct Cas {
        const char* raison;
        Pieces pieces;
        int niveau;
        int carre;
        Notes notes;
    } cas[] = {
        {"a square without a computer piece",
         {{45, CM}, {90, PM}},
         2,
         56,
         {-100, -100, -100, -100}},
        {"a light square", {{45, CM}, {90, PM}}, 2, 2, {-100, -100, -100, -100}},
        {"a stuck man is not tried",
         {{14, CM}, {23, CM}, {25, CM}, {90, PM}},
         2,
         14,
         {-10, -10, -10, -10}},
        {"a man's capture that the player cannot answer",
         {{34, CM}, {45, PM}, {90, PM}},
         2,
         34,
         {103, 103, 103, 103}},
        {"a king taken", {{34, CM}, {45, PK}}, 2, 34, {107, 107, 107, 107}},
        {"level 3 adds a follow-up that leaves the player nothing",
         {{34, CM}, {45, PM}, {50, CM}, {61, PM}},
         3,
         34,
         {106, 106, 106, 106}},
        {"a capture answered by the loss of a king and a man",
         {{34, CM}, {45, PM}, {67, PM}, {78, PM}, {36, CK}},
         2,
         34,
         {90, 90, 90, 90}},
        {"a plain step to the back row is worth a point",
         {{83, CM}, {50, PM}},
         2,
         83,
         {1, 1, -10, -10}},
        {"plain steps that lose a man", {{45, CM}, {63, PM}, {67, PM}}, 2, 45, {-4, -4, -10, -10}},
        {"a king without capture has no plain moves",
         {{45, CK}, {90, PM}},
         2,
         45,
         {-10, -10, -10, -10}},
        // A piece with a capture in one direction keeps its other values as they came.
        {"before any capture, the others are worth the player's answer",
         {{45, CK}, {34, PM}, {12, CM}},
         2,
         45,
         {-9, -9, -9, 103}},
        {"after a capture, the others keep a plain 0", {{45, CK}, {54, PM}}, 2, 45, {103, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        Placer(std::initializer_list<std::pair<int, std::uint8_t>>{});
        for (auto [carre, code] : c.pieces) jeu.Plateau[carre] = code;
        jeu.Niveau = static_cast<std::uint8_t>(c.niveau);
        jeu.TourOrdinateur();
        EXPECT_EQ(NotesDe(jeu, c.carre), c.notes) << c.raison;
    }
}

// A target taken only in the position that the last reply left is not a plain step: the
// step is tried on the position before the move.
TEST_F(TourOrdi, LePasSeTesteSurLaPositionAvantLeCoup) {
    Placer({{45, CM}, {54, PM}, {63, CM}, {98, CK}});
    jeu.Niveau = 3;
    jeu.TourOrdinateur();
    EXPECT_EQ(jeu.NotesCoups[45][1], -10);
    EXPECT_NE(jeu.NotesCoups[45][2], -10);
}

// Square 30 takes a king (107), square 41 a man (103); at level 3 each is followed by the
// other's capture.
TEST_F(TourOrdi, LeChoixSelonLeNiveau) {
    struct Cas {
        int niveau;
        int carre;
        std::int32_t note;
    } cas[] = {
        {1, 41, 103}, // the last entry above 50, not the largest
        {2, 30, 107},
        {3, 30, 110}, // equal to 41's: the first visited wins
    };
    for (const Cas& c : cas) {
        Placer({{30, CM}, {21, PK}, {41, CM}, {32, PM}, {50, CM}});
        jeu.Niveau = static_cast<std::uint8_t>(c.niveau);
        jeu.TourOrdinateur();
        EXPECT_EQ(jeu.CaseChoisie, c.carre) << "level " << c.niveau;
        EXPECT_EQ(jeu.NotesCoups[c.carre][1], c.note) << "level " << c.niveau;
        EXPECT_EQ(jeu.FinTourOrdi, TFinTour::Prise);
        EXPECT_TRUE(jeu.TourJoueur);
    }
}

// How the turn ends, and what the board shows afterwards.
TEST_F(TourOrdi, LesFinsDuTour) {
    struct Cas {
        const char* raison;
        Pieces pieces;
        int niveau;
        TFinTour fin;
        Pieces apres; // squares that must hold these codes
    } cas[] = {
        {"the chosen step; crowned when the player's turn begins",
         {{83, CM}, {50, PM}},
         2,
         TFinTour::Pas,
         {{92, CK}, {83, CaseQuittee}}},
        {"level 1 without capture: the highest man steps, +9 first",
         {{23, CM}, {38, CM}, {90, PM}},
         1,
         TFinTour::SecoursPion,
         {{47, CM}, {38, CaseQuittee}, {23, CM}}},
        {"every step loses: nothing chosen, the fallback step",
         {{45, CM}, {63, PM}, {67, PM}, {36, CK}},
         2,
         TFinTour::SecoursPion,
         {{54, CM}, {45, CaseQuittee}}},
        {"kings only: the highest king goes +9 as far as it is free",
         {{45, CK}, {12, CK}, {72, PM}, {81, PM}},
         2,
         TFinTour::SecoursDame,
         {{63, CK}, {45, CaseQuittee}, {12, CK}}},
        {"a king on column 0 goes -9",
         {{30, CK}, {81, PM}},
         3,
         TFinTour::SecoursDame,
         {{3, CK}, {30, CaseQuittee}}},
        {"a king on column 9 goes +9",
         {{49, CK}, {81, PM}},
         2,
         TFinTour::SecoursDame,
         {{94, CK}, {49, CaseQuittee}}},
        {"a king on column 1 never tries +9",
         {{61, CK}, {83, PM}, {72, PM}, {94, PM}},
         2,
         TFinTour::SecoursDame,
         {{7, CK}, {61, CaseQuittee}}},
        {"a blocked diagonal: the next in the order",
         {{45, CK}, {54, PM}, {63, PM}},
         2,
         TFinTour::SecoursDame,
         {{9, CK}, {45, CaseQuittee}}},
        {"a king blocked everywhere: the next king moves",
         {{5, CK}, {14, PM}, {16, PM}, {23, PM}, {25, PM}, {27, PM}, {3, CK}},
         2,
         TFinTour::SecoursDame,
         {{5, CK}, {3, CaseQuittee}, {30, CK}}},
    };
    for (const Cas& c : cas) {
        Placer(std::initializer_list<std::pair<int, std::uint8_t>>{});
        for (auto [carre, code] : c.pieces) jeu.Plateau[carre] = code;
        jeu.Niveau = static_cast<std::uint8_t>(c.niveau);
        jeu.TourOrdinateur();
        EXPECT_EQ(jeu.FinTourOrdi, c.fin) << c.raison;
        for (auto [carre, code] : c.apres)
            EXPECT_EQ(jeu.Plateau[carre], code) << c.raison << ", square " << carre;
        EXPECT_TRUE(jeu.TourJoueur) << c.raison;
        EXPECT_FALSE(jeu.Simulation) << c.raison;
    }
}

// A computer that cannot move does not hand over; the watchdog then gives the player the game.
TEST_F(TourOrdi, SansCoupLeGardienDonneLaPartieAuJoueur) {
    Placer({{14, CM}, {23, PM}, {25, PM}, {32, PM}, {36, PM}});
    jeu.Niveau = 2;
    jeu.TourOrdinateur();
    EXPECT_EQ(jeu.FinTourOrdi, TFinTour::Aucun);
    EXPECT_FALSE(jeu.TourJoueur);
    EXPECT_FALSE(jeu.ImageDessin.Enabled);
    EXPECT_FALSE(jeu.ProgressBar1.Visible);
    EXPECT_EQ(jeu.ProgressBar1.Position, 100);
    EXPECT_EQ(jeu.PanelMessage.Caption, "Veuillez patienter...");
    EXPECT_TRUE(plateforme.boites.empty());
    for (int tic = 0; tic < 5; ++tic) jeu.Minuterie1Timer();
    EXPECT_TRUE(plateforme.boites.empty());
    plateforme.reponses = {Reponse::Oui};
    jeu.Minuterie1Timer();
    EXPECT_EQ(TextesBoites(),
              std::vector<std::string>{"Vous avez gagné !!!\nVoulez vous rejouer ?"});
}

TEST_F(TourOrdi, LeJoueurAGagneAvantToutEssai) {
    Placer({{5, PM}, {90, PM}});
    jeu.TasOrdi = 20;
    plateforme.reponses = {Reponse::Non, Reponse::Oui}; // no new game, then quit
    jeu.TourOrdinateur();
    EXPECT_EQ(jeu.FinTourOrdi, TFinTour::Gagne);
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{"Vous avez gagné !!!\nVoulez vous rejouer ?",
                                        "Voulez vous quitter le QUADRELLE ?"}));
    EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Note"});
    EXPECT_EQ(jeu.Plateau[5], PM); // no crowning
    EXPECT_FALSE(jeu.ProgressBar1.Visible);
    EXPECT_EQ(jeu.NotesCoups[45][1], 0); // no trial
}

TEST_F(TourOrdi, LesPionsDuJoueurSurLaLigne0SontCouronnesAvantLesEssais) {
    struct Cas {
        std::uint8_t tasAvant, tasApres;
    } cas[] = {{4, 3}, {0, 0}};
    for (const Cas& c : cas) {
        plateforme.sons.clear();
        plateforme.repeints = 0;
        Placer({{5, PM}, {45, CK}, {94, PM}});
        jeu.TasJoueur = c.tasAvant;
        jeu.Niveau = 2;
        jeu.TourOrdinateur();
        EXPECT_EQ(jeu.PlateauAvant[5], PK);
        EXPECT_EQ(jeu.TasJoueur, c.tasApres);
        EXPECT_EQ(plateforme.sons.front(), "Dame");
        EXPECT_GE(plateforme.repeints, 1);
    }
}

// Nothing of the trials is drawn or heard: only the real move, square by square, then the
// frame of its landing square.
TEST_F(TourOrdi, SeulLeVraiCoupSeVoitEtSEntend) {
    jeu.Cocher(jeu.Menuniveau3);
    jeu.CouleurInverse = true;
    jeu.DebutPartie();
    plateforme.casesDessinees.erase(plateforme.casesDessinees.begin()); // the whole board
    EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Ping"});
    ASSERT_EQ(plateforme.casesDessinees.size(), 3u);
    const int depart = plateforme.casesDessinees[1];
    const int arrivee = plateforme.casesDessinees[0];
    EXPECT_EQ(plateforme.casesDessinees[2], arrivee);
    EXPECT_EQ(jeu.CaseArriveeOrdi, arrivee);
    EXPECT_EQ(jeu.Plateau[depart], CaseQuittee);
    EXPECT_EQ(jeu.Plateau[arrivee], PionOrdi);
    EXPECT_EQ(jeu.PlateauAvant[depart], PionOrdi);
    EXPECT_TRUE(jeu.TourJoueur);
    EXPECT_EQ(jeu.PanelMessage.Caption, "C'est à vous de jouer...");
    EXPECT_FALSE(jeu.ProgressBar1.Visible);
    EXPECT_TRUE(jeu.ImageDessin.Enabled);
}

// At the slow speed every write of the real move pauses, three a capture, one a crowning: the
// longest move (twenty captures, ten crownings) then waits 70 × 63 ms, inside the watchdog's
// five seconds.
TEST_F(TourOrdi, ALaVitesseLenteChaqueEcritureAttend) {
    Placer({{45, CK}, {34, PM}, {14, PM}, {7, PM}});
    jeu.Niveau = 1;
    jeu.Vitesse = 7;
    jeu.TourOrdinateur();
    EXPECT_EQ(jeu.FinTourOrdi, TFinTour::Prise);
    EXPECT_EQ(plateforme.casesDessinees, (std::vector<int>{7, 23, 45, 34, 5, 23, 14}));
    EXPECT_EQ(plateforme.millisecondesAttendues, 7 * 63);
}

} // namespace
