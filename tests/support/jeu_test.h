#pragma once

#include "display/affichage.h"
#include "game/feuille_damier.h"
#include "platform/headless/plateforme_sans_ecran.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

using Pieces = std::vector<std::pair<int, std::uint8_t>>;

// Empties the board, lays these pieces and returns the position.
TPlateau Position(TFeuilleDamier& jeu, const Pieces& pieces);

// A game on the headless platform, drawn as the window draws it. The pump calls the platform at
// every write, so that a queued message runs exactly where a test expects it.
class JeuTest : public ::testing::Test {
protected:
    PlateformeSansEcran plateforme;
    TAffichage affichage;
    TFeuilleDamier jeu{plateforme, affichage};

    JeuTest() {
        jeu.AppelsEntrePompes = 1;
        jeu.IntervallePompe = std::chrono::microseconds(0);
    }

    // Lays a position drawn as ten rows of ten characters, row 0 first:
    // '-' light square, '.' empty, 'o' player's man, 'x' computer's man,
    // 'O' player's king, 'X' computer's king, '*' a vacated square.
    void Dessiner(std::string_view dessin);

    // An empty board with these pieces.
    void Placer(std::initializer_list<std::pair<int, std::uint8_t>> pieces);

    std::vector<std::string> TextesBoites() const;

    // Runs the action when the game pumps for the n-th time from now.
    void ApresPompes(int n, std::function<void()> action);
    // A new game chosen from the menu, "Oui" to both questions; what the old game had
    // drawn and played until then is forgotten, so that only the new game's traces count.
    void NouvellePartieParLeMenu();
};
