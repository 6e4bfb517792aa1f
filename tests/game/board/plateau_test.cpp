/*
 * Tests the game's board cell by cell: reading and writing a cell, judging a capture, setting up
 * the start and clearing the marks. Cells are numbered row times ten plus column, and the playable
 * ones have an odd sum of row and column. PoserCase does more than store a code, since it also
 * plays a sound, draws, waits and lets messages through; the test platform records these effects,
 * and the tests read them back. What it does depends on shared state of the game: the message
 * panel's caption, Vitesse and Simulation.
 */
#include "support/jeu_test.h"

#include <climits>

namespace {

using Plateau = JeuTest;

TEST_F(Plateau, LireCaseHorsDuDamierEtCasesClaires) {
    jeu.ViderPlateaux();
    jeu.Plateau[45] = CaseQuittee;
    const std::pair<int, std::uint8_t> cas[] = {
        {-1, HorsJeu},
        {99, HorsJeu},
        {100, HorsJeu},
        {0, HorsJeu}, // off the board or light
        {1, Vide},
        {45, Vide}, // a mark reads as empty
    };
    for (auto [carre, attendu] : cas) EXPECT_EQ(jeu.LireCase(carre), attendu) << carre;
}

// Cells 0 and 99 are corners of the board, but light ones, so the cells that can be written run
// from 1 to 98.
TEST_F(Plateau, PoserCaseHorsDesCases1a98NeFaitRien) {
    jeu.ViderPlateaux();
    const TPlateau avant = jeu.Plateau;
    for (int carre : {0, 99, -5, 120}) jeu.PoserCase(PionJoueur, carre);
    EXPECT_EQ(jeu.Plateau, avant);
    EXPECT_TRUE(plateforme.sons.empty());
    EXPECT_TRUE(plateforme.casesDessinees.empty());
}

// Only a man replaced by a king of its own side sounds as a crowning; any other piece put down
// gives the plain sound.
TEST_F(Plateau, LeSonDependDeLAncienneCaseEtDuNouveauCode) {
    struct Cas {
        std::uint8_t ancien, code;
        const char* son; // nullptr: silent
    } cas[] = {
        {PionJoueur, DameJoueur, "Dame"}, // crowning of either side
        {PionOrdi, DameOrdi, "Dame"},
        {PionJoueur, DameOrdi, "Ping"}, // a king of the other side is no crowning
        {DameJoueur, PionJoueur, "Ping"},
        {Vide, PionOrdi, "Ping"},
        {CaseQuittee, DameJoueur, "Ping"}, // decided on the raw cell, not through LireCase
        {PionJoueur, Vide, nullptr},       // emptying and marking are silent
        {PionOrdi, CaseQuittee, nullptr},
    };
    for (const Cas& c : cas) {
        plateforme.sons.clear();
        // Set directly, since going through PoserCase would add a sound of its own.
        jeu.Plateau[45] = c.ancien;
        jeu.PoserCase(c.code, 45);
        EXPECT_EQ(jeu.Plateau[45], c.code);
        if (c.son) EXPECT_EQ(plateforme.sons, std::vector<std::string>{c.son});
        else EXPECT_TRUE(plateforme.sons.empty()) << int(c.code);
    }
}

// The wait is nine milliseconds per unit of Vitesse: 7 gives 63 and 5 gives 45. It also needs this
// exact caption on the panel, so rewording the message would end the animation.
TEST_F(Plateau, LaPauseNeVientQuePendantLeCoupAnimeDeLOrdinateur) {
    struct Cas {
        const char* panneau;
        std::uint8_t vitesse;
        bool simulation;
        long long attendu;
    } cas[] = {
        {"Veuillez patienter...", 7, false, 63}, // slow
        {"Veuillez patienter...", 5, false, 45}, // medium
        {"Veuillez patienter...", 0, false, 0},  // fast
        {"C'est à vous de jouer...", 7, false, 0},
        {"Veuillez patienter...", 7, true, 0}, // the search never waits
    };
    for (const Cas& c : cas) {
        plateforme.millisecondesAttendues = 0;
        jeu.PanelMessage.Caption = c.panneau;
        jeu.Vitesse = c.vitesse;
        jeu.Simulation = c.simulation;
        jeu.PoserCase(PionOrdi, 45);
        EXPECT_EQ(plateforme.millisecondesAttendues, c.attendu) << c.panneau << int(c.vitesse);
    }
}

TEST_F(Plateau, EnSimulationRienNEstVuNiEntenduMaisLesMessagesPassent) {
    jeu.Simulation = true;
    jeu.PoserCase(PionOrdi, 45);
    jeu.PoserCase(DameOrdi, 45);
    EXPECT_TRUE(plateforme.sons.empty());
    EXPECT_TRUE(plateforme.casesDessinees.empty());
    // Messages are let through once for each write, even in simulation, so the count goes on to 3
    // with the write below.
    EXPECT_EQ(plateforme.pompes, 2);

    jeu.Simulation = false;
    jeu.PoserCase(PionJoueur, 56);
    EXPECT_EQ(plateforme.casesDessinees, std::vector<int>{56});
    EXPECT_EQ(plateforme.pompes, 3);
}

TEST_F(Plateau, UneEcritureAnimeeNeTouchePasLaPartieQuiARemplaceLaSienne) {
    jeu.DebutPartie();
    jeu.PanelMessage.Caption = "Veuillez patienter...";
    jeu.Vitesse = 7;
    // This message starts a new game in the middle of the write below. PoserCase must notice it
    // after letting messages through, or the king would land on the new board.
    plateforme.messages.push_back([this] { jeu.DebutPartie(); });
    jeu.PoserCase(DameOrdi, 45); // square 45 is empty in the new game
    EXPECT_EQ(jeu.Plateau[45], Vide);
}

TEST_F(Plateau, PrisePossible) {
    // Cells 34 and 63 are left out on purpose: several captures below need them empty to land on.
    Placer({{45, PionOrdi},
            {56, PionJoueur},
            {54, DameJoueur},
            {36, DameOrdi},
            {67, CaseQuittee},
            {12, PionOrdi},
            {23, PionJoueur},
            {61, PionJoueur},
            {50, PionOrdi}});
    // The kind says both who captures and what may be taken. In the case over the left edge, 61 to
    // 50 to 39 goes down by 11 each time, but 50 is on column 0 and 39 on column 9 of another row:
    // a light cell, so no landing.
    struct Cas {
        int de, dessus, vers, type;
        bool attendu;
        const char* raison;
    } cas[] = {
        {45, 56, 67, PriseOrdiSurPion, true, "landing on a vacated square"},
        {45, 56, 67, PriseOrdiSurTout, true, "any piece of the player"},
        {45, 56, 67, PriseOrdiSurDame, false, "a man is not a king"},
        {45, 54, 63, PriseOrdiSurDame, true, "a computer man takes a king"},
        {45, 54, 63, PriseOrdiSurPion, false, "a king is not a man"},
        {56, 45, 34, PriseJoueurSurPion, true, "the player takes a man"},
        {54, 45, 36, PriseJoueurSurTout, false, "landing square occupied"},
        {56, 45, 34, PriseJoueurSurDame, false, "a man is not a king"},
        {45, 36, 27, PriseJoueurSurTout, false, "not the player's piece on from"},
        {12, 23, 34, PriseOrdiSurTout, true, "down and right"},
        {12, 1, -10, PriseOrdiSurTout, false, "landing off the board"},
        {61, 50, 39, PriseJoueurSurTout, false, "over the left edge"},
        {45, 56, 67, 5, false, "unknown kind"},
        {45, 56, 67, 12, false, "unknown kind"},
        {45, 56, 67, 0, false, "unknown kind"},
        {45, 56, 100, PriseOrdiSurTout, false, "outside 0..98"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(jeu.PrisePossible(c.de, c.dessus, c.vers, c.type), c.attendu) << c.raison;
}

TEST_F(Plateau, LaPriseVersUneCaseClaireOuPardessusLeBordEstImpossible) {
    // A computer man on column 1 taking up and left would land past the left edge.
    Placer({{21, PionOrdi}, {10, PionJoueur}});
    // From 10, on column 0, another step of 11 up and left gives -1, before the first cell.
    EXPECT_FALSE(jeu.PrisePossible(21, 10, -1, PriseOrdiSurTout));
    Placer({{41, PionOrdi}, {30, PionJoueur}});
    // Here the same step gives 19, which is within the array but is a light cell at the far right
    // of row 1.
    EXPECT_FALSE(jeu.PrisePossible(41, 30, 19, PriseOrdiSurTout));
}

TEST_F(Plateau, PositionDeDepart) {
    jeu.ViderPlateaux();
    jeu.PoserPositionDepart();
    int pionsOrdi = 0, pionsJoueur = 0, vides = 0;
    for (int carre = 0; carre < NbCases; ++carre) {
        const int ligne = carre / 10, colonne = carre % 10;
        const std::uint8_t code = jeu.Plateau[carre];
        if ((ligne + colonne) % 2 == 0) {
            EXPECT_EQ(code, HorsJeu) << carre;
            continue;
        }
        // Four rows of five dark cells make the 20 men of each side, and rows 4 and 5 the 10 empty
        // cells.
        const std::uint8_t attendu = ligne <= 3 ? PionOrdi : ligne >= 6 ? PionJoueur : Vide;
        EXPECT_EQ(code, attendu) << carre;
        pionsOrdi += code == PionOrdi;
        pionsJoueur += code == PionJoueur;
        vides += code == Vide;
    }
    EXPECT_EQ(pionsOrdi, 20);
    EXPECT_EQ(pionsJoueur, 20);
    EXPECT_EQ(vides, 10);
    for (int carre : {1, 38, 30}) EXPECT_EQ(jeu.Plateau[carre], PionOrdi);
    for (int carre : {61, 90, 98}) EXPECT_EQ(jeu.Plateau[carre], PionJoueur);
}

TEST_F(Plateau, ColonneLigneEtCase) {
    EXPECT_EQ(TFeuilleDamier::ColonneCase(72), 2);
    EXPECT_EQ(TFeuilleDamier::LigneCase(72), 7);
    // Off the board in any way is no square at all, never one wrapped round onto the board.
    const struct {
        // A check on the result alone would not do: column 10 of row 0 gives 10, a real cell.
        // Likewise 9 + 250 = 259 and -249 + 60 = -189 would become 3 and 67 if kept in a byte.
        // With INT_MIN the multiplication itself overflows, so column and row must be checked
        // first.
        int colonne, ligne, carre;
    } cas[] = {
        {2, 7, 72},
        {0, 0, 0},
        {9, 9, 99},
        {-1, 0, HorsDamier},
        {0, -1, HorsDamier},
        {10, 0, HorsDamier},
        {9, 25, HorsDamier},
        {-249, 6, HorsDamier},
        {INT_MAX, 0, HorsDamier},
        {0, INT_MIN, HorsDamier},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TFeuilleDamier::CaseDe(c.colonne, c.ligne), c.carre)
            << c.colonne << ", " << c.ligne;
}

TEST_F(Plateau, EffacerTracesVideEtRedessineLesCasesMarquees) {
    Placer({{45, CaseQuittee}, {67, CaseQuittee}, {56, PionJoueur}});
    jeu.EffacerTraces();
    EXPECT_EQ(jeu.Plateau[45], Vide);
    EXPECT_EQ(jeu.Plateau[67], Vide);
    EXPECT_EQ(jeu.Plateau[56], PionJoueur);
    // Only the marked cells are redrawn, in rising order; the man on 56 is not.
    EXPECT_EQ(plateforme.casesDessinees, (std::vector<int>{45, 67}));
    EXPECT_TRUE(plateforme.sons.empty());
}

} // namespace
