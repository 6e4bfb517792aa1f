#include "draughts/plateau.h"
#include "input/saisie.h"

#include <functional>

namespace {

constexpr std::uint8_t PJ = PionJoueur, DJ = DameJoueur, PO = PionOrdi, DO = DameOrdi;
const std::string BoiteNulle = "Partie nulle !\nVoulez vous rejouer ?";

class NiveauExpert : public Saisie {
protected:
    // The position of these pieces, with this side to move.
    Dames::Position PositionDe(const Cases& pieces, Dames::Camp trait) {
        const auto position = Dames::PositionDuPlateau(::Position(jeu, pieces), false, trait);
        EXPECT_TRUE(position.has_value());
        return *position;
    }

    // Runs the action when the game pumps for the n-th time from now.
    void ApresPompes(int n, std::function<void()> action) {
        plateforme.messages.push_back([this, n, action] {
            if (n <= 1) action();
            else ApresPompes(n - 1, action);
        });
    }
};

// Kings shuttling: the player's king between 72 and 61 after coming from 83, the computer's
// between 1 and 12; the men stand aside. The player's ninth ply repeats a position a third
// time, which draws the game under the official rules only.
TEST_F(NiveauExpert, LaTroisiemeRepetitionFinitLaPartieAuNiveauExpert) {
    const Cases fixes = {{96, PJ}, {3, PO}};
    auto avec = [&](int joueur, int ordi) {
        Cases pieces = fixes;
        pieces.push_back({joueur, DJ});
        pieces.push_back({ordi, DO});
        return pieces;
    };
    const std::pair<int, int> plies[] = {
        {72, 1}, {72, 12}, {61, 12}, {61, 1}, {72, 1}, {72, 12}, {61, 12}, {61, 1}};
    for (int niveau : {3, 4}) {
        SCOPED_TRACE(niveau);
        TFeuilleMatch feuille;
        feuille.Commencer(PositionDe(avec(83, 1), Dames::Camp::Blanc));
        for (std::size_t k = 0; k < std::size(plies); ++k) {
            const auto trait = k % 2 == 0 ? Dames::Camp::Noir : Dames::Camp::Blanc;
            ASSERT_TRUE(feuille.Noter(PositionDe(avec(plies[k].first, plies[k].second), trait)));
        }
        jeu.Niveau = static_cast<std::uint8_t>(niveau);
        jeu.Feuille = feuille;
        Commencer(avec(61, 1));
        ASSERT_TRUE(jeu.TourJoueur);
        plateforme.reponses = {Reponse::Oui};
        ASSERT_EQ(GlisserPiece(jeu, 61, 72), Glisse::Jouee);
        EXPECT_EQ(TextesBoites(),
                  niveau == 4 ? std::vector<std::string>{BoiteNulle} : std::vector<std::string>{});
    }
}

// The computer's capture at the expert level takes the most, and shows as a classic one:
// its landing squares marked as left, the pieces on the player's pile, its end framed.
TEST_F(NiveauExpert, LOrdinateurPrendLePlus) {
    jeu.ReinitialiserPartie();
    jeu.Feuille.Commencer(PositionDe({{23, PO}, {32, PJ}, {34, PJ}, {56, PJ}, {90, PJ}},
                                     Dames::Camp::Noir));
    jeu.Niveau = 4;
    jeu.TourOrdinateur();
    EXPECT_EQ(jeu.FinTourOrdi, TFinTour::Prise);
    EXPECT_EQ(jeu.Plateau[67], PO);
    EXPECT_EQ(jeu.Plateau[34], Vide);
    EXPECT_EQ(jeu.Plateau[56], Vide);
    EXPECT_EQ(jeu.Plateau[32], PJ);
    EXPECT_EQ(jeu.Plateau[23], CaseQuittee);
    EXPECT_EQ(jeu.Plateau[45], CaseQuittee);
    EXPECT_EQ(jeu.TasJoueur, 2);
    EXPECT_EQ(jeu.CaseArriveeOrdi, 67);
    EXPECT_TRUE(jeu.TourJoueur);
}

// A new game chosen while the expert thinks: the search stops, and the new game is left as
// it begins, whenever the message comes.
TEST_F(NiveauExpert, UneNouvellePartiePendantLaRecherche) {
    PlateformeSansEcran autre;
    TFeuilleDamier reference(autre);
    reference.DebutPartie();
    auto preparer = [&] {
        jeu.ReinitialiserPartie();
        jeu.PoserPositionDepart();
        jeu.Niveau = 4;
        jeu.Vitesse = 0;
        plateforme.messages.clear();
    };
    preparer();
    const int avant = plateforme.pompes;
    const auto debut = std::chrono::steady_clock::now();
    jeu.TourOrdinateur();
    const auto duree = std::chrono::steady_clock::now() - debut;
    const int pompes = plateforme.pompes - avant;
    ASSERT_GT(pompes, 20);
    for (int n : {1, 5, pompes / 4, pompes / 2}) {
        SCOPED_TRACE(n);
        preparer();
        jeu.Cocher(jeu.Menuniveau4);
        bool nouvelle = false;
        ApresPompes(n, [&] {
            plateforme.reponses = {Reponse::Oui, Reponse::Oui};
            jeu.MenuNouveauClick(&jeu.MenuNouveau);
            plateforme.sons.clear();
            plateforme.casesDessinees.clear();
            nouvelle = true;
        });
        const auto debutInterrompu = std::chrono::steady_clock::now();
        jeu.TourOrdinateur();
        ASSERT_TRUE(nouvelle);
        EXPECT_LT(std::chrono::steady_clock::now() - debutInterrompu, duree);
        EXPECT_EQ(jeu.Plateau, reference.Plateau);
        EXPECT_EQ(jeu.TasJoueur, 0);
        EXPECT_EQ(jeu.TasOrdi, 0);
        EXPECT_TRUE(jeu.TourJoueur);
        EXPECT_FALSE(jeu.ProgressBar1.Visible);
        EXPECT_EQ(jeu.MoteursOccupes, 0u);
        EXPECT_TRUE(plateforme.sons.empty());
        EXPECT_TRUE(plateforme.casesDessinees.empty());
    }
}

} // namespace
