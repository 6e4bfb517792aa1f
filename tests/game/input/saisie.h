#pragma once

#include "game/input/souris.h"
#include "support/jeu_test.h"

#include <vector>

using Cases = std::vector<std::pair<int, std::uint8_t>>;

// A game laid out as the window lays it, whose player's turn begins on a chosen position.
// The computer's turn is not run: a move that hands it over only says so.
class Saisie : public JeuTest {
protected:
    Saisie() = default;

    void Commencer(const Cases& pieces) {
        jeu.ReinitialiserPartie();
        for (auto [carre, code] : pieces) jeu.Plateau[carre] = code;
        jeu.ArretAvantOrdinateur = true;
        plateforme.sons.clear();
        plateforme.boites.clear();
        jeu.DebutTourJoueur();
    }

    // The piles that go with these pieces: what each side's twenty lack on the board, a king
    // counting two.
    void CompterTas(const Cases& pieces) {
        int joueur = 0, ordi = 0;
        for (auto [carre, code] : pieces) {
            joueur += code == PionJoueur ? 1 : code == DameJoueur ? 2 : 0;
            ordi += code == PionOrdi ? 1 : code == DameOrdi ? 2 : 0;
        }
        jeu.TasJoueur = static_cast<std::uint8_t>(20 - joueur);
        jeu.TasOrdi = static_cast<std::uint8_t>(20 - ordi);
    }

    int T() const { return jeu.TailleCase; }
};
