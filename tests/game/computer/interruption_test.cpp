#include "display/affichage.h"
#include "support/application_gui.h"
#include "support/jeu_test.h"

namespace {

constexpr std::uint8_t PM = PionJoueur, CM = PionOrdi, CK = DameOrdi;

// A new game chosen from the menu while the computer is still moving: whenever the message
// is handled, the old move must stop there and leave the new game as it began.
class Interruption : public JeuTest {
protected:
    void Preparer(const std::vector<std::pair<int, std::uint8_t>>& pieces, int vitesse) {
        jeu.ReinitialiserPartie();
        for (auto [carre, code] : pieces) jeu.Plateau[carre] = code;
        jeu.Niveau = 2;
        jeu.Vitesse = static_cast<std::uint8_t>(vitesse);
        jeu.CouleurInverse = false;
        plateforme.sons.clear();
        plateforme.casesDessinees.clear();
        plateforme.messages.clear();
    }

    int PompesDuTour() {
        const int avant = plateforme.pompes;
        jeu.TourOrdinateur();
        return plateforme.pompes - avant;
    }
};

// A capture with a crowning on each side, and a fallback move of a king.
const std::vector<std::pair<int, std::uint8_t>> Positions[] = {
    {{3, PM}, {74, CM}, {83, PM}, {65, PM}, {30, CM}, {52, PM}},
    {{45, CK}, {72, PM}, {81, PM}, {7, PM}},
};

TEST_F(Interruption, UneNouvellePartiePendantLeTourResteIntacte) {
    PlateformeSansEcran autre;
    TFeuilleDamier reference(autre);
    reference.DebutPartie();

    for (const auto& position : Positions) {
        for (int vitesse : {0, 7}) {
            Preparer(position, vitesse);
            const int pompes = PompesDuTour();
            ASSERT_GT(pompes, 10);
            for (int n = 1; n <= pompes; ++n) {
                Preparer(position, vitesse);
                bool nouvelle = false;
                ApresPompes(n, [&] {
                    NouvellePartieParLeMenu();
                    nouvelle = true;
                });
                jeu.TourOrdinateur();
                ASSERT_TRUE(nouvelle) << "pump " << n;
                const std::string ou = "new game at pump " + std::to_string(n) + " of " +
                                       std::to_string(pompes) + ", speed " +
                                       std::to_string(vitesse);
                EXPECT_EQ(jeu.Plateau, reference.Plateau) << ou;
                EXPECT_EQ(jeu.TasJoueur, 0) << ou;
                EXPECT_EQ(jeu.TasOrdi, 0) << ou;
                EXPECT_TRUE(jeu.TourJoueur) << ou;
                EXPECT_FALSE(jeu.Simulation) << ou;
                EXPECT_FALSE(jeu.PartieModifiee) << ou;
                EXPECT_FALSE(jeu.ProgressBar1.Visible) << ou;
                EXPECT_EQ(jeu.PanelMessage.Caption, "C'est à vous de jouer...") << ou;
                EXPECT_TRUE(plateforme.sons.empty()) << ou;
                EXPECT_TRUE(plateforme.casesDessinees.empty()) << ou;
            }
        }
    }
}

// The new game may itself begin with the computer's move: that one is played in full, and the
// old one stops when it resumes.
TEST_F(Interruption, UneNouvellePartieOuLOrdinateurCommence) {
    PlateformeSansEcran autre;
    TFeuilleDamier reference(autre);
    reference.CouleurInverse = true;
    reference.DebutPartie();

    Preparer(Positions[0], 0);
    ApresPompes(40, [&] {
        plateforme.reponses = {Reponse::Oui, Reponse::Non};
        jeu.MenuNouveauClick(&jeu.MenuNouveau);
    });
    jeu.TourOrdinateur();
    EXPECT_EQ(jeu.Plateau, reference.Plateau);
    EXPECT_EQ(jeu.PlateauAvant, reference.PlateauAvant);
    EXPECT_TRUE(jeu.TourJoueur);
    EXPECT_FALSE(jeu.Simulation);
}

// Closing the window in the middle of the move: nothing more is played or handed over.
TEST_F(Interruption, LaFenetreFermeePendantLeTour) {
    Preparer(Positions[0], 0);
    ApresPompes(30, [&] {
        plateforme.reponses = {Reponse::Oui, Reponse::Oui};
        jeu.MenuQuitterClick();
        plateforme.casesDessinees.clear();
        plateforme.sons.clear();
    });
    jeu.TourOrdinateur();
    EXPECT_TRUE(plateforme.fenetreFermee);
    EXPECT_EQ(jeu.FinTourOrdi, TFinTour::Interrompu);
    EXPECT_FALSE(jeu.TourJoueur);
    EXPECT_TRUE(plateforme.casesDessinees.empty());
    EXPECT_TRUE(plateforme.sons.empty());
}

// The search plays its trials on the board and scans the player's captures in them. A board
// style, the numbers or a lamp handled at any moment of the turn draws and frames only the
// real position: the picture at the end is that of the board, and no frame lands on a
// capture that only a trial offered (the man on 63 could take 54 after the trial 43-54).
TEST_F(Interruption, LesOptionsPendantLaRechercheNeMontrentQueLaPosition) {
    AssurerApplicationGui();
    const std::vector<std::pair<int, std::uint8_t>> position = {
        {43, CM}, {10, CM}, {63, PM}, {96, PM}};
    Preparer(position, 0);
    const int pompes = PompesDuTour();
    for (int n = 1; n <= pompes; ++n) {
        SCOPED_TRACE(n);
        Preparer(position, 0);
        jeu.DessinerDamier(ToutLeDamier);
        bool pendantLaRecherche = false;
        ApresPompes(n, [&] {
            pendantLaRecherche = jeu.Simulation;
            const TShape cadre = jeu.Shape1;
            jeu.Cliquer(jeu.MenuDamierUni);
            jeu.Cliquer(jeu.MenuNumeroCases);
            jeu.ImageAttaqueClick();
            EXPECT_EQ(jeu.Shape1.Visible, cadre.Visible);
            EXPECT_EQ(jeu.Shape1.Left, cadre.Left);
            EXPECT_EQ(jeu.Shape1.Top, cadre.Top);
        });
        jeu.TourOrdinateur();
        ASSERT_TRUE(jeu.TourJoueur);
        const QImage vu = affichage.ImageDessin.copy();
        jeu.DessinerDamier(ToutLeDamier);
        EXPECT_TRUE(vu == affichage.ImageDessin)
            << (pendantLaRecherche ? "during" : "outside") << " the search";
        jeu.Cliquer(jeu.MenuDamierMarbre);
        jeu.Cliquer(jeu.MenuNumeroCases);
    }
}

} // namespace
