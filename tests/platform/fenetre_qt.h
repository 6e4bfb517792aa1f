#pragma once

#include "platform/qt/fenetre_jeu.h"

#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

// A box the window showed, as a player saw it.
struct BoiteVue {
    QString titre;
    QString texte;
    QMessageBox::Icon icone;
    QStringList boutons;
};

// Answers the modal boxes as they open, with the buttons given in order (by their text);
// keeps what each showed.
class Repondeur {
public:
    explicit Repondeur(std::deque<QString> reponses);
    std::vector<BoiteVue> vues;

private:
    void Essayer();

    std::deque<QString> reponses_;
    QTimer minuteur_;
    QWidget* derniere_ = nullptr;
};

// The real window on the offscreen screen, with no stored settings, its first game begun.
class FenetreTest : public ::testing::Test {
protected:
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
