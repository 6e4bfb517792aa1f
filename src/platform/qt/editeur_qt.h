#pragma once

#include "game/editeur.h"

#include <QWidget>

#include <array>
#include <functional>

class FenetreJeu;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

// The editor's board: the fifty squares numbered, each piece drawn plainly; a click gives
// the square's number.
class DamierEditeur : public QWidget {
public:
    DamierEditeur(QWidget* parent, std::function<void(int)> clic);
    void Montrer(const std::array<TPieceEditee, 51>& cases);
    QSize sizeHint() const override;
    // The centre of a square, for the tests that click it.
    QPoint Centre(int numero) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<TPieceEditee, 51> cases_{};
    std::function<void(int)> clic_;
};

// "Éditer une position": the board to set, the piece a click puts, the side to move, the FEN
// to copy or to type, why the position cannot be played, and the buttons that play or analyse it.
class FenetreEditeur : public QWidget {
public:
    explicit FenetreEditeur(FenetreJeu& fenetre);
    void Montrer(const TEditeur& editeur);
    DamierEditeur* Damier() const { return damier_; }
    QLineEdit* Fen() const { return fen_; }
    QLabel* Raison() const { return raison_; }
    QLabel* RefusFen() const { return refusFen_; }
    QPushButton* Jouer() const { return jouer_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Relayer(const std::function<void(class TFeuilleDamier&)>& action);
    QPushButton* Bouton(const QString& texte, const std::function<void(TFeuilleDamier&)>& action);

    FenetreJeu& fenetre_;
    DamierEditeur* damier_;
    QButtonGroup* pieces_;
    QButtonGroup* trait_;
    QLineEdit* fen_;
    QString fenMontree_;
    QLabel* refusFen_;
    QLabel* raison_;
    QPushButton* jouer_;
    QPushButton* analyser_;
};
