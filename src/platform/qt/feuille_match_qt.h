#pragma once

#include "platform/ligne_feuille.h"

#include <QRect>
#include <QWidget>

#include <array>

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

// What stands beside the board, in the screen's coordinates: the player's pile, the computer's
// and the clock (an empty rectangle for what is not shown).
using TAbords = std::array<QRect, 3>;

// Where the record's window goes, frame included, in the screen's free area: beside the board
// and clear of what stands there, on the side where the free room is largest; no larger than
// usual.
QRect PlaceFeuille(const QRect& libre, const QRect& damier, const TAbords& abords);
