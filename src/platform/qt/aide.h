#pragma once

#include <QWidget>

class QTextBrowser;

// The game's help, French pages read from the program's data folder, shown inside the
// program: no browser and no network needed.
class FenetreAide : public QWidget {
public:
    explicit FenetreAide(QWidget* parent);
    // Opens on the contents page, in front.
    void Montrer();

private:
    QTextBrowser* pages_;
};
