#include "game/board/passerelle.h"
#include "game/savegame/fen.h"
#include "game/savegame/lecture_dam.h"
#include "rules/outils.h"
#include "support/fichiers.h"

#include <filesystem>
#include <set>

namespace {

// The player at the bottom, on White or turned round on Black: the corners and the first
// square of each side.
TEST(DamesPlateau, LesCasesDesDeuxCouleurs) {
    struct Cas {
        int numero;
        bool couleurInverse;
        int index;
    } cas[] = {
        {1, false, 1},
        {5, false, 9},
        {6, false, 10},
        {46, false, 90},
        {50, false, 98},
        {1, true, 98},
        {5, true, 90},
        {6, true, 89},
        {46, true, 9},
        {50, true, 1},
    };
    for (const Cas& c : cas) {
        const int bit = Dames::BitDeCase(c.numero);
        EXPECT_EQ(Dames::IndexDuBit(bit, c.couleurInverse), c.index) << c.numero;
        EXPECT_EQ(Dames::BitDeLIndex(c.index, c.couleurInverse), bit) << c.numero;
    }
    for (bool couleurInverse : {false, true}) {
        std::set<int> index;
        for (int numero = 1; numero <= Dames::NbCasesJouables; ++numero) {
            const int bit = Dames::BitDeCase(numero);
            const int carre = Dames::IndexDuBit(bit, couleurInverse);
            index.insert(carre);
            EXPECT_EQ((carre % 10 + carre / 10) % 2, 1) << numero;
            EXPECT_EQ(Dames::BitDeLIndex(carre, couleurInverse), bit) << numero;
        }
        EXPECT_EQ(index.size(), 50u);
        // Light squares and cells off the board are no square.
        for (int carre : {-1, 0, 11, 99, 100})
            EXPECT_EQ(Dames::BitDeLIndex(carre, couleurInverse), -1);
    }
}

// Each saved game of the fixtures, seen with the player on either colour: the position is the
// one its FEN line names, and goes back to the same board, a vacated square empty.
TEST(DamesPlateau, LesPartiesSauveesAllerEtRetour) {
    int lues = 0;
    for (const auto& fichier :
         std::filesystem::directory_iterator(VariableDeTest("QUADRELLE_FIXTURES"))) {
        if (fichier.path().extension() != ".dam") continue;
        const auto lu = LireFichierPartie(fichier.path().string());
        const auto* partie = std::get_if<PartieSauvegardee>(&lu);
        if (partie == nullptr) continue;
        ++lues;
        TPlateau vu = partie->Plateau;
        for (auto& cellule : vu)
            if (cellule == CaseQuittee) cellule = Vide;
        for (bool couleurInverse : {false, true}) {
            SCOPED_TRACE(fichier.path().filename().string() + (couleurInverse ? ", on Black" : ""));
            const std::string fen = PositionFen(partie->Plateau, couleurInverse);
            const auto position = Dames::PositionDuPlateau(
                partie->Plateau, couleurInverse, Dames::CampDuJoueur(couleurInverse));
            ASSERT_TRUE(position.has_value());
            EXPECT_EQ(*position, Fen(fen));
            EXPECT_EQ(Dames::EcrireFen(*position), fen);
            EXPECT_EQ(Dames::PlateauDeLaPosition(*position, couleurInverse), vu);
        }
    }
    EXPECT_GE(lues, 10);
}

// The player's men go up the game's board whichever colour they are, the computer's down.
TEST(DamesPlateau, LesPionsDuJoueurMontent) {
    for (bool couleurInverse : {false, true}) {
        TPlateau plateau;
        plateau.fill(HorsJeu);
        for (int carre = 0; carre < NbCases; ++carre)
            if ((carre % 10 + carre / 10) % 2 == 1) plateau[static_cast<std::size_t>(carre)] = Vide;
        plateau[65] = PionJoueur;
        plateau[34] = PionOrdi;
        for (auto [trait, arrivees] :
             {std::pair{Dames::CampDuJoueur(couleurInverse), std::set<int>{54, 56}},
              std::pair{Dames::Adversaire(Dames::CampDuJoueur(couleurInverse)),
                        std::set<int>{43, 45}}}) {
            const auto position = Dames::PositionDuPlateau(plateau, couleurInverse, trait);
            ASSERT_TRUE(position.has_value());
            Dames::ListeCoups coups;
            Dames::GenererCoups(*position, Dames::Regles::Officielles, coups);
            std::set<int> vues;
            for (const Dames::Coup& coup : coups)
                vues.insert(Dames::IndexDuBit(coup.arrivee, couleurInverse));
            EXPECT_EQ(vues, arrivees) << couleurInverse;
        }
    }
}

// No game reaches more than twenty pieces a side, which a capture's path is sized for; a board
// read from elsewhere may hold them, and is not converted.
TEST(DamesPlateau, PasPlusDeVingtPiecesParCamp) {
    TPlateau plateau;
    plateau.fill(HorsJeu);
    int pieces = 0;
    for (int carre = 0; carre < NbCases; ++carre)
        if ((carre % 10 + carre / 10) % 2 == 1)
            plateau[static_cast<std::size_t>(carre)] = pieces++ < 21 ? PionOrdi : Vide;
    EXPECT_FALSE(Dames::PositionDuPlateau(plateau, false, Dames::Camp::Blanc).has_value());
    plateau[1] = Vide;
    EXPECT_TRUE(Dames::PositionDuPlateau(plateau, false, Dames::Camp::Blanc).has_value());
}

} // namespace
