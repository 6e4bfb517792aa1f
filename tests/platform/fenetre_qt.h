#pragma once

#include "platform/qt/fenetre_jeu.h"
#include "platform/repondeur.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The real window on the offscreen screen, with no stored settings, its first game begun;
// every box or file dialog it shows must be awaited by a Repondeur.
class FenetreTest : public ::testing::Test {
protected:
    std::optional<GardeBoites> gardien;
    std::unique_ptr<FenetreJeu> fenetre;
    TFeuilleDamier& jeu() { return fenetre->Jeu(); }

    void SetUp() override;
    void TearDown() override;

    // Gives the window the keyboard, as a click on it would after a box has closed.
    void Activer();
    // The centre of a square in the board picture's own pixels.
    QPoint Centre(int carre);
    // Drags the player's piece from one square to another with the mouse, as a player does.
    void Glisser(int origine, int arrivee);
};

// Forgets every stored setting of the game.
void EffacerReglages();
