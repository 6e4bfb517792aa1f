#pragma once

#include <QDialog>

class QTabBar;

// The about box "Boite à outils": a small tool window above the main one, with a page
// "A propos de..." and a tab "Fermer" that closes it.
class BoiteAPropos : public QDialog {
public:
    explicit BoiteAPropos(QWidget* parent);
    // Shown modal, centred on the screen, on its first page.
    void Montrer();

private:
    QTabBar* onglets_;
};
