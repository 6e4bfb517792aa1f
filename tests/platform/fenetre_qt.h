#pragma once

#include "platform/qt/fenetre_jeu.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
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
    Qt::TextFormat format;
};

// A file dialog the window showed, as a player saw it.
struct DialogueVu {
    QString titre;
    bool sauvegarde;
    QStringList filtres;
    QString suffixe;
    QString nom;      // the file name proposed
    QString accepter; // the button that accepts
};

// Answers the modal boxes and file dialogs as they open, in order: a box with the button of
// that text, a dialog with the file typed into it (or "Annuler"); keeps what each showed.
class Repondeur {
public:
    explicit Repondeur(std::deque<QString> reponses);
    std::vector<BoiteVue> vues;
    std::vector<DialogueVu> dialogues;

private:
    void Essayer();
    void RepondreBoite(QMessageBox* boite);
    void RepondreDialogue(QFileDialog* dialogue);

    std::deque<QString> reponses_;
    QTimer minuteur_;
    // A window deleted leaves a null here, never to be taken for a new one at its address.
    std::vector<QPointer<QWidget>> vues_;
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
