#pragma once

#include "platform/ligne_feuille.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

class QTableWidget;

// The "Feuille de match": the game's moves in numbered rows, White's and Black's side by side,
// the last one in view. The game opens and closes it; closing it by its frame asks the game.
class FenetreFeuilleMatch : public QWidget {
public:
    // clic: a move clicked, by its row and column (0 White, 1 Black).
    FenetreFeuilleMatch(QWidget* parent, std::function<void()> fermee,
                        std::function<void(int, int)> clic);

    void Montrer(const std::vector<TLigneFeuille>& lignes, const QRect& place);
    QTableWidget* Tableau() const { return tableau_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Remplir(const std::vector<TLigneFeuille>& lignes);

    QTableWidget* tableau_;
    std::function<void()> fermee_;
    std::function<void(int, int)> clic_;
};

// Where the record's window goes, frame included, in the screen's free area: beside the board
// and clear of the piles, on the side where the free room is largest; no larger than usual.
QRect PlaceFeuille(const QRect& libre, const QRect& damier, const QRect& tasJoueur,
                   const QRect& tasOrdi);
