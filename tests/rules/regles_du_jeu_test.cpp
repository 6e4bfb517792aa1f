#include "game/board/passerelle.h"
#include "game/input/saisie.h"
#include "rules/fen.h"
#include "rules/generation.h"

#include <random>
#include <set>
#include <tuple>

namespace {

// A whole move as the game's board sees it: start, end and the cells of the pieces taken.
using CoupJeu = std::tuple<int, int, std::set<int>>;
using Chutes = std::vector<std::pair<int, int>>;

// The game's own rules are what its move entry accepts: every whole move that the player can
// make with the mouse, found by trying every drop along every diagonal and following each
// capture that keeps the turn, must be a move of the generator under those rules, and the
// generator must have no other; on either colour, through the one conversion of boards.
class DamesReglesDuJeu : public Saisie {
protected:
    DamesReglesDuJeu() {
        jeu.ReinitialiserPartie();
        jeu.ArretAvantOrdinateur = true;
    }

    // The player's turn begins on the board, and the drops are made again. Only what a new
    // game resets and the move entry reads is put back: drawing the pieces anew each time
    // would cost ten times the rest.
    void Rejouer(const TPlateau& plateau, const Chutes& chutes) {
        jeu.Plateau = plateau;
        jeu.RaflePion = jeu.RafleDame = 0;
        jeu.TasJoueur = jeu.TasOrdi = 0;
        jeu.EnGlissement = false;
        jeu.DebutTourJoueur();
        for (auto [origine, arrivee] : chutes) GlisserPiece(jeu, origine, arrivee);
    }

    static std::vector<int> Diagonales(int origine) {
        std::vector<int> cases;
        for (int d : {-11, -9, 9, 11})
            for (int c = origine % 10 + (d == -11 || d == 9 ? -1 : 1), p = origine + d;
                 c >= 0 && c <= 9 && p >= 0 && p < NbCases;
                 c += (d == -11 || d == 9 ? -1 : 1), p += d)
                cases.push_back(p);
        return cases;
    }

    // A drop on a square that is not empty goes back at once: only the others are tried.
    void Explorer(const TPlateau& plateau, Chutes& chutes, std::set<CoupJeu>& coups) {
        Rejouer(plateau, chutes);
        std::vector<std::pair<int, int>> essais;
        for (int origine = 0; origine < NbCases; ++origine) {
            const bool enMain = chutes.empty()
                                    ? EstJoueur(plateau[static_cast<std::size_t>(origine)])
                                    : origine == chutes.back().second;
            if (!enMain) continue;
            for (int arrivee : Diagonales(origine))
                if (jeu.LireCase(arrivee) == Vide) essais.emplace_back(origine, arrivee);
        }
        for (auto [origine, arrivee] : essais) {
            Rejouer(plateau, chutes);
            if (GlisserPiece(jeu, origine, arrivee) != Glisse::Jouee) continue;
            chutes.emplace_back(origine, arrivee);
            if (jeu.MainPassee) coups.insert(Fin(plateau, chutes));
            else Explorer(plateau, chutes, coups);
            chutes.pop_back();
        }
    }

    CoupJeu Fin(const TPlateau& plateau, const Chutes& chutes) const {
        std::set<int> prises;
        for (int carre = 0; carre < NbCases; ++carre)
            if (EstOrdi(plateau[static_cast<std::size_t>(carre)]) &&
                !EstOrdi(jeu.Plateau[static_cast<std::size_t>(carre)]))
                prises.insert(carre);
        return {chutes.front().first, chutes.back().second, prises};
    }

    static std::set<CoupJeu> CoupsDuGenerateur(const TPlateau& plateau, bool couleurInverse) {
        const auto position =
            Dames::PositionDuPlateau(plateau, couleurInverse, Dames::CampDuJoueur(couleurInverse));
        Dames::ListeCoups liste;
        Dames::GenererCoups(*position, Dames::Regles::Classiques, liste);
        std::set<CoupJeu> coups;
        for (const Dames::Coup& coup : liste) {
            std::set<int> prises;
            Dames::PourChaque(coup.prises, [&](int bit) {
                prises.insert(Dames::IndexDuBit(bit, couleurInverse));
            });
            coups.insert({Dames::IndexDuBit(coup.depart, couleurInverse),
                          Dames::IndexDuBit(coup.arrivee, couleurInverse),
                          prises});
        }
        return coups;
    }

    std::set<CoupJeu> CoupsALaSouris(const TPlateau& plateau) {
        Chutes chutes;
        std::set<CoupJeu> coups;
        Explorer(plateau, chutes, coups);
        return coups;
    }

    // A few pieces a side, kings among them, on dark squares; no man on the row where it
    // would be crowned, which the game does as a turn begins.
    static TPlateau Hasard(std::mt19937& hasard) {
        TPlateau plateau;
        plateau.fill(HorsJeu);
        std::vector<int> libres;
        for (int carre = 0; carre < NbCases; ++carre)
            if ((carre % 10 + carre / 10) % 2 == 1) {
                plateau[static_cast<std::size_t>(carre)] = Vide;
                libres.push_back(carre);
            }
        std::shuffle(libres.begin(), libres.end(), hasard);
        const int nombre = 4 + static_cast<int>(hasard() % 16);
        for (int k = 0; k < nombre; ++k) {
            const int carre = libres[static_cast<std::size_t>(k)];
            const bool joueur = k % 2 == 0;
            const bool dame = hasard() % 4 == 0 || carre / 10 == (joueur ? 0 : 9);
            plateau[static_cast<std::size_t>(carre)] =
                joueur ? (dame ? DameJoueur : PionJoueur) : (dame ? DameOrdi : PionOrdi);
        }
        return plateau;
    }
};

// The positions where the game's rules part from the official ones, the player on White.
TEST_F(DamesReglesDuJeu, CeQueLaSourisAccepteLaOuLesReglesDifferent) {
    for (const char* fen : {"W:W37,40:BK32,34,24,3",
                            "W:W37:B31,32,23,3",
                            "W:WK46,19:B32,18,17,38",
                            "W:WK46:B28,13",
                            "W:WK24:B11,12,18,19",
                            "W:W27:B22,23,33,32"}) {
        const auto position = std::get<Dames::Position>(Dames::LireFen(fen));
        const TPlateau plateau = Dames::PlateauDeLaPosition(position, false);
        EXPECT_EQ(CoupsDuGenerateur(plateau, false), CoupsALaSouris(plateau)) << fen;
    }
}

TEST_F(DamesReglesDuJeu, CeQueLaSourisAccepteSurDesPositionsAuHasard) {
    std::mt19937 hasard(18);
    int avecPrises = 0;
    for (int essai = 0; essai < 300; ++essai) {
        const TPlateau plateau = Hasard(hasard);
        Rejouer(plateau, {});
        // The hover offers only the pieces of the first twenty pairs of the scan.
        if (jeu.NbPrises > MaxPrises || !jeu.TourJoueur) continue;
        if (jeu.NbPrises > 0) ++avecPrises;
        const std::set<CoupJeu> souris = CoupsALaSouris(plateau);
        // The game's rules know no colours: the player may hold either.
        for (bool couleurInverse : {false, true})
            EXPECT_EQ(CoupsDuGenerateur(plateau, couleurInverse), souris)
                << "essai " << essai << (couleurInverse ? ", on Black" : "");
    }
    EXPECT_GE(avecPrises, 100);
}

} // namespace
