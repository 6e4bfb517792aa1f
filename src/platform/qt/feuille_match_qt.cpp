#include "platform/qt/feuille_match_qt.h"

#include "platform/qt/ecran.h"
#include "platform/qt/traduction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QSize TailleUsuelle(240, 560);
// Between the window and the board, the piles or the screen's edges.
constexpr int Marge = 8;

// The move whose position the board shows stands out, in bold on the selection's colour.
QTableWidgetItem* Coup(const std::string& texte, bool montre) {
    auto* item = new QTableWidgetItem(QString::fromStdString(texte));
    item->setTextAlignment(Qt::AlignCenter);
    if (montre) {
        QFont gras = item->font();
        gras.setBold(true);
        item->setFont(gras);
        item->setBackground(QApplication::palette().highlight());
        item->setForeground(QApplication::palette().highlightedText());
    }
    return item;
}

// The free area beside the board on one side, its height cut where each thing standing there
// begins or ends, whichever leaves more.
QRect Cote(const QRect& libre, int gauche, int droite, const TAbords& abords) {
    QRect bande(QPoint(gauche, libre.top()), QPoint(droite, libre.bottom()));
    for (const QRect& pile : abords) {
        if (bande.width() <= 0 || !bande.intersects(pile)) continue;
        const QRect dessus(bande.topLeft(), QPoint(bande.right(), pile.top() - 1));
        const QRect dessous(QPoint(bande.left(), pile.bottom() + 1), bande.bottomRight());
        bande = dessus.height() >= dessous.height() ? dessus : dessous;
    }
    return bande;
}

} // namespace

QRect PlaceFeuille(const QRect& libre, const QRect& damier, const TAbords& abords) {
    const std::array<QRect, 2> cotes = {Cote(libre, damier.right() + 1, libre.right(), abords),
                                        Cote(libre, libre.left(), damier.left() - 1, abords)};
    const auto aire = [](const QRect& r) {
        return r.isValid() ? static_cast<long>(r.width()) * r.height() : 0L;
    };
    const QRect cote = aire(cotes[0]) >= aire(cotes[1]) ? cotes[0] : cotes[1];
    const QRect interieur = cote.adjusted(Marge, Marge, -Marge, -Marge);
    const QSize taille = TailleUsuelle.boundedTo(interieur.size().expandedTo(QSize(0, 0)));
    // Against the board, on the right; against the screen's edge, on the left.
    const int x =
        cote.left() > damier.right() ? interieur.left() : interieur.right() + 1 - taille.width();
    return {QPoint(x, interieur.top()), taille};
}

FenetreFeuilleMatch::FenetreFeuilleMatch(QWidget* parent, std::function<void()> fermee,
                                         std::function<void(int, int)> clic)
    : QWidget(parent, Qt::Tool), fermee_(std::move(fermee)), clic_(std::move(clic)) {
    setWindowTitle(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Feuille de match")));
    // The board keeps the keyboard: the window shows, it does not take the hand.
    setAttribute(Qt::WA_ShowWithoutActivating);
    tableau_ = new QTableWidget(0, 2, this);
    tableau_->setHorizontalHeaderLabels({Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Blancs")),
                                         Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Noirs"))});
    tableau_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tableau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau_->setSelectionMode(QAbstractItemView::NoSelection);
    tableau_->setFocusPolicy(Qt::NoFocus);
    // A move marked in review, its better move after it, goes on two lines: the row grows.
    tableau_->setWordWrap(true);
    tableau_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(tableau_, &QTableWidget::cellClicked, this, [this](int rang, int colonne) {
        clic_(rang, colonne);
    });
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(tableau_);
}

void FenetreFeuilleMatch::Montrer(const std::vector<TLigneFeuille>& lignes, const QRect& place) {
    Remplir(lignes);
    if (!isVisible()) {
        // The place includes the frame, which the window manager adds around the table.
        resize(place.size() - CadreFenetre(*this));
        move(place.topLeft());
        show();
    }
    const auto montree = std::find_if(
        lignes.begin(), lignes.end(), [](const TLigneFeuille& l) { return l.Montre >= 0; });
    if (montree == lignes.end()) tableau_->scrollToBottom();
    else
        tableau_->scrollToItem(
            tableau_->item(static_cast<int>(montree - lignes.begin()), montree->Montre));
}

void FenetreFeuilleMatch::Remplir(const std::vector<TLigneFeuille>& lignes) {
    tableau_->setRowCount(static_cast<int>(lignes.size()));
    QStringList numeros;
    for (int rang = 0; rang < static_cast<int>(lignes.size()); ++rang) {
        const TLigneFeuille& ligne = lignes[static_cast<std::size_t>(rang)];
        numeros << QStringLiteral("%1.").arg(ligne.Numero);
        tableau_->setItem(rang, 0, Coup(ligne.Blancs, ligne.Montre == 0));
        tableau_->setItem(rang, 1, Coup(ligne.Noirs, ligne.Montre == 1));
    }
    tableau_->setVerticalHeaderLabels(numeros);
}

void FenetreFeuilleMatch::closeEvent(QCloseEvent* event) {
    event->ignore();
    fermee_();
}
