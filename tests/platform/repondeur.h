#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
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
// that text (or the Escape key), a dialog with the file typed into it (or "Annuler"); keeps
// what each showed. It answers while a GardeBoites watches.
class Repondeur {
public:
    static inline const QString Echap = QStringLiteral("Échap");

    explicit Repondeur(std::deque<QString> reponses);
    ~Repondeur();
    Repondeur(const Repondeur&) = delete;
    Repondeur& operator=(const Repondeur&) = delete;

    std::vector<BoiteVue> vues;
    std::vector<DialogueVu> dialogues;

    // Each answerer alive sees every box and dialog; the first that holds an answer for it
    // answers. False when none did.
    static bool Repondre(QMessageBox* boite);
    static bool Repondre(QFileDialog* dialogue);

private:
    bool RepondreBoite(QMessageBox* boite);
    bool RepondreDialogue(QFileDialog* dialogue);

    std::deque<QString> reponses_;
};

// Watches for the modal boxes and file dialogs of a window test and hands each to the
// answerers. One that no answerer expects fails the test at once, naming its text, and is
// closed as Escape would close it: left open, it would hold the test until its timeout.
class GardeBoites {
public:
    GardeBoites();

private:
    void Examiner();

    QTimer minuteur_;
    // Each window is seen once: a dialog is the active one again for a moment when a box it
    // opened closes. A window deleted leaves a null here, never to be taken for a new one at
    // its address.
    std::vector<QPointer<QWidget>> vues_;
};
