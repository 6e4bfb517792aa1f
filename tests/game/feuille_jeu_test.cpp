#include "game/board/passerelle.h"
#include "game/input/saisie.h"
#include "rules/fen.h"

#include <string>

namespace {

using Lignes = std::vector<TLigneFeuille>;

class FeuilleJeu : public Saisie {
protected:
    FeuilleJeu() { jeu.Vitesse = 0; }

    // The board's cell of a square numbered from White's side, the player having the colour
    // the game gives.
    int Cellule(int numero) const {
        return Dames::IndexDuBit(Dames::BitDeCase(numero), jeu.CouleurInverse);
    }
    int Numero(int cellule) const {
        return Dames::CaseDuBit(Dames::BitDeLIndex(cellule, jeu.CouleurInverse));
    }
    void Jouer(int de, int vers) {
        ASSERT_EQ(GlisserPiece(jeu, Cellule(de), Cellule(vers)), Glisse::Jouee)
            << de << "-" << vers;
    }

    // The computer's step, read off the board: the square it left shows the mark, the one it
    // reached is one of its pieces that was empty before.
    std::string PasOrdi(const TPlateau& avant) const {
        int depart = -1, arrivee = -1;
        for (int carre = 0; carre < NbCases; ++carre) {
            if (jeu.Plateau[carre] == CaseQuittee) depart = carre;
            if (EstOrdi(jeu.Plateau[carre]) && avant[carre] == Vide) arrivee = carre;
        }
        if (depart < 0 || arrivee < 0) return "?";
        return std::to_string(Numero(depart)) + "-" + std::to_string(Numero(arrivee));
    }

    void OuvrirFeuille() {
        jeu.Cliquer(jeu.MenuFeuilleMatch);
        ASSERT_TRUE(jeu.MenuFeuilleMatch.Checked);
    }
};

// A short game of each colour, the window open: each move of both sides, in its column, as
// the moves are played; the squares are White's whichever colour the player has.
TEST_F(FeuilleJeu, UnDebutDePartieDeChaqueCouleur) {
    OuvrirFeuille();
    ASSERT_EQ(plateforme.feuilleMatch, Lignes{});

    jeu.DebutPartie();
    EXPECT_EQ(plateforme.feuilleMatch, Lignes{});
    TPlateau avant = jeu.Plateau;
    Jouer(32, 28);
    ASSERT_TRUE(jeu.TourJoueur);
    EXPECT_EQ(plateforme.feuilleMatch, (Lignes{{1, "32-28", PasOrdi(avant)}}));
    avant = jeu.Plateau;
    Jouer(37, 32);
    EXPECT_EQ(plateforme.feuilleMatch->size(), 2u);
    EXPECT_EQ(plateforme.feuilleMatch->back().Blancs, "37-32");
    EXPECT_EQ(plateforme.feuilleMatch->back().Noirs, PasOrdi(avant));

    jeu.CouleurInverse = true;
    avant.fill(Vide);
    jeu.DebutPartie();
    ASSERT_TRUE(jeu.TourJoueur);
    const std::string premier = PasOrdi(avant);
    EXPECT_EQ(plateforme.feuilleMatch, (Lignes{{1, premier, ""}}));
    avant = jeu.Plateau;
    Jouer(19, 23);
    EXPECT_EQ(plateforme.feuilleMatch, (Lignes{{1, premier, "19-23"}, {2, PasOrdi(avant), ""}}));
    EXPECT_EQ(jeu.Feuille.Depart, Dames::PositionDeDepart());
}

// A capture sequence is one move, noted when it ends, on a game opened from a file: the record
// begins on the position opened, with the player to move.
TEST_F(FeuilleJeu, UneRafleEstUnCoupSurUnePartieOuverte) {
    PartieSauvegardee partie;
    partie.Plateau.fill(HorsJeu);
    for (int carre = 0; carre < NbCases; ++carre)
        if ((carre % 10 + carre / 10) % 2 == 1) partie.Plateau[carre] = Vide;
    partie.Plateau[72] = PionJoueur;
    partie.Plateau[61] = PionOrdi;
    partie.Plateau[41] = PionOrdi;
    partie.Plateau[5] = PionOrdi;
    jeu.PoserPartie(partie, "ouverte.dam");
    jeu.ArretAvantOrdinateur = true;
    jeu.DebutTourJoueur();
    EXPECT_EQ(Dames::EcrireFen(jeu.Feuille.Depart), "W:W37:B3,21,31");
    Jouer(37, 26);
    EXPECT_TRUE(jeu.Feuille.Coups.empty()) << "the sequence goes on";
    Jouer(26, 17);
    ASSERT_TRUE(jeu.MainPassee);
    ASSERT_EQ(jeu.Feuille.Coups.size(), 1u);
    EXPECT_EQ(jeu.Feuille.Coups[0].Texte, "37x17");
}

// The window follows the game: a new game empties it, a closed window is told nothing more.
TEST_F(FeuilleJeu, LaFenetreSuitLaPartieEtSeFerme) {
    jeu.DebutPartie();
    Jouer(32, 28);
    EXPECT_FALSE(plateforme.feuilleMatch) << "not asked for";
    OuvrirFeuille();
    EXPECT_EQ(plateforme.feuilleMatch->size(), 1u) << "the moves already played";
    jeu.DebutPartie();
    EXPECT_EQ(plateforme.feuilleMatch, Lignes{});
    jeu.Cliquer(jeu.MenuFeuilleMatch);
    EXPECT_FALSE(jeu.MenuFeuilleMatch.Checked);
    EXPECT_FALSE(plateforme.feuilleMatch);
    Jouer(32, 28);
    EXPECT_FALSE(plateforme.feuilleMatch);
}

// The computer's landing square is framed in the mark's grey until the player takes a piece
// in hand; the review shows the position before the move, without the frame.
TEST_F(FeuilleJeu, LaCaseDArriveeDeLOrdinateurEstEncadreeJusquAuCoupDuJoueur) {
    const QRgb gris = qRgb(128, 128, 128);
    const auto coinEncadre = [this](int carre) {
        const int t = jeu.TailleCase;
        return affichage.ImageDessin.pixel(carre % 10 * t + 1, carre / 10 * t + 1);
    };
    jeu.DebutPartie();
    TPlateau avant = jeu.Plateau;
    Jouer(32, 28);
    ASSERT_TRUE(jeu.TourJoueur);
    int arrivee = -1;
    for (int carre = 0; carre < NbCases; ++carre)
        if (EstOrdi(jeu.Plateau[carre]) && avant[carre] == Vide) arrivee = carre;
    ASSERT_EQ(jeu.CaseArriveeOrdi, arrivee);
    EXPECT_EQ(coinEncadre(arrivee), gris);

    jeu.Cliquer(jeu.MenuRevoir);
    EXPECT_NE(coinEncadre(arrivee), gris);
    jeu.Cliquer(jeu.MenuRevoir);
    EXPECT_EQ(coinEncadre(arrivee), gris);

    // Taken in hand and put back where it was: the press alone takes the frame away.
    ASSERT_EQ(GlisserPiece(jeu, Cellule(37), Cellule(37)), Glisse::Remise);
    EXPECT_EQ(jeu.CaseArriveeOrdi, 0);
    EXPECT_NE(coinEncadre(arrivee), gris);
}

} // namespace
