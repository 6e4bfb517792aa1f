#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <array>
#include <string>

class FenetreJeu;
class QWidget;

// The window as assistive technology reads it, through Qt's accessibility bridge (AT-SPI on
// Linux): the board a table of its fifty dark squares, each named by its number and what
// stands there, the keyboard's frame its focus; and every move and end of game announced.
//
// Qt 6.4 has no announcement for screen readers (it comes with 6.8), and Orca says a name
// change only of the object that has the focus. What it says from anywhere is a notification
// shown: the announcements are a widget of the notification role, hidden and shown again with
// each text for its name (AT-SPI "object:state-changed:showing", the name changed just
// before); Orca 43 says "notification" and the text. It reads the name when it comes to the
// event: two announcements are kept a moment apart, those that come meanwhile said together.
class AccesFenetre : public QObject {
public:
    AccesFenetre(FenetreJeu& fenetre, QWidget* damier, QWidget* barre);
    // The game's announcements spoken, the board's names and focus brought up to date.
    void Synchroniser();
    QWidget* Annonceur() const { return annonceur_; }

private:
    void Annoncer();
    void SuivreLeDamier();

    FenetreJeu& fenetre_;
    QWidget* damier_;
    QWidget* annonceur_;
    QStringList attente_;
    QTimer minuterie_;
    QElapsedTimer depuis_;
    int focus_ = -1;
    std::array<std::string, 100> noms_{};
};
