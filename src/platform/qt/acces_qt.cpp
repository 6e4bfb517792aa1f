#include "platform/qt/acces_qt.h"

#include "game/input/geometrie.h"
#include "platform/qt/acces_menus.h"
#include "platform/qt/fenetre_jeu.h"
#include "platform/qt/traduction.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr int Lignes = 10;
constexpr int Rangs = 5;
const char* const NomDamier = "damier";
const char* const NomAnnonces = "annonces";
constexpr int EcartAnnonces = 400; // milliseconds

// The dark square of this row and rank, as the keyboard's frame walks them.
int CaseDe(int ligne, int rang) { return ligne * 10 + 2 * rang + (ligne % 2 == 0 ? 1 : 0); }

class TableDamier;

// One square of the board: a cell of the table, without a widget of its own.
class CaseAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CaseAccessible(TableDamier& table, int indice) : table_(table), indice_(indice) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return indice_ % Rangs; }
    int rowIndex() const override { return indice_ / Rangs; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    int Carre() const { return CaseDe(rowIndex(), columnIndex()); }

private:
    TableDamier& table_;
    int indice_;
};

// The board: a table of ten rows of five dark squares, the player's side at the bottom.
class TableDamier : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableDamier(QWidget* damier) : QAccessibleWidget(damier, QAccessible::Table) {
        for (int i = 0; i < Lignes * Rangs; ++i) {
            auto* cellule = new CaseAccessible(*this, i);
            cellules_.push_back(cellule);
            ids_.push_back(QAccessible::registerAccessibleInterface(cellule));
        }
    }
    ~TableDamier() override {
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    TFeuilleDamier& Jeu() const { return static_cast<FenetreJeu*>(widget()->window())->Jeu(); }
    QWidget* Damier() const { return widget(); }

    QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < static_cast<int>(cellules_.size()) ? cellules_[i] : nullptr;
    }
    int childCount() const override { return static_cast<int>(cellules_.size()); }
    int indexOfChild(const QAccessibleInterface* enfant) const override {
        for (std::size_t i = 0; i < cellules_.size(); ++i)
            if (cellules_[i] == enfant) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        const int focus = Jeu().CaseFocus;
        for (CaseAccessible* cellule : cellules_)
            if (cellule->Carre() == focus) return cellule;
        return nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (CaseAccessible* cellule : cellules_)
            if (cellule->rect().contains(x, y)) return cellule;
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int columnCount() const override { return Rangs; }
    int rowCount() const override { return Lignes; }
    QAccessibleInterface* cellAt(int ligne, int rang) const override {
        return child(ligne * Rangs + rang);
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> choisies;
        for (CaseAccessible* cellule : cellules_)
            if (cellule->isSelected()) choisies.push_back(cellule);
        return choisies;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    std::vector<CaseAccessible*> cellules_;
    std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* CaseAccessible::parent() const { return &table_; }
QAccessibleInterface* CaseAccessible::table() const { return &table_; }

QString CaseAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return {};
    return QString::fromStdString(table_.Jeu().NomCase(Carre()));
}

QRect CaseAccessible::rect() const {
    const int t = table_.Jeu().TailleCase;
    const int carre = Carre();
    const QPoint coin = table_.Damier()->mapToGlobal(QPoint(carre % 10 * t, carre / 10 * t));
    return {coin, QSize(t, t)};
}

bool CaseAccessible::isSelected() const {
    const TFeuilleDamier& jeu = table_.Jeu();
    return jeu.EnGlissement && jeu.CaseDepart == Carre();
}

QAccessible::State CaseAccessible::state() const {
    QAccessible::State etat;
    etat.focusable = true;
    etat.selectable = true;
    etat.selected = isSelected();
    etat.focused = table_.Damier()->hasFocus() && table_.Jeu().CaseFocus == Carre();
    return etat;
}

QAccessibleInterface* Fabrique(const QString&, QObject* objet) {
    auto* widget = qobject_cast<QWidget*>(objet);
    if (widget == nullptr) return nullptr;
    if (widget->objectName() == NomDamier) return new TableDamier(widget);
    if (widget->objectName() == NomAnnonces)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

AccesFenetre::AccesFenetre(FenetreJeu& fenetre, QWidget* damier, QWidget* barre)
    : QObject(&fenetre), fenetre_(fenetre), damier_(damier) {
    // Once for the program, however many windows the tests make.
    static const bool fabrique = [] {
        QAccessible::installFactory(&Fabrique);
        QAccessible::installFactory(&FabriqueTitresMenus);
        return true;
    }();
    Q_UNUSED(fabrique);
    damier_->setObjectName(NomDamier);
    damier_->setAccessibleName(Traduit(Texte::Damier));
    damier_->setAccessibleDescription(Traduit(Texte::AideDamier));
    // A panel's name is its text; what it is for is its description.
    fenetre.PanneauHint()->setAccessibleDescription(Traduit(Texte::PanneauAide));
    fenetre.PanneauNiveau()->setAccessibleDescription(Traduit(Texte::PanneauNiveau));
    fenetre.PanneauMessage()->setAccessibleDescription(Traduit(Texte::PanneauMessage));
    fenetre.LampeAttaque()->setAccessibleName(Traduit(Texte::VoirAttaques));
    fenetre.LampeDanger()->setAccessibleName(Traduit(Texte::VoirPrises));
    fenetre.Progression()->setAccessibleName(Traduit(Texte::Progression));
    annonceur_ = new QWidget(barre);
    annonceur_->setObjectName(NomAnnonces);
    annonceur_->setGeometry(0, 0, 1, 1);
    annonceur_->setAttribute(Qt::WA_TransparentForMouseEvents);
    minuterie_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, [this] { Annoncer(); });
}

void AccesFenetre::Synchroniser() {
    TFeuilleDamier& jeu = fenetre_.Jeu();
    for (const std::string& texte : jeu.Annonces) attente_ << QString::fromStdString(texte);
    jeu.Annonces.clear();
    if (!attente_.isEmpty() && !minuterie_.isActive()) {
        const qint64 passe = depuis_.isValid() ? depuis_.elapsed() : EcartAnnonces;
        minuterie_.start(static_cast<int>(std::max<qint64>(0, EcartAnnonces - passe)));
    }
    if (QAccessible::isActive()) SuivreLeDamier();
}

// Hidden, renamed, shown: the notification appears anew, even with the same text as before.
void AccesFenetre::Annoncer() {
    annonceur_->hide();
    annonceur_->setAccessibleName(attente_.join(' '));
    annonceur_->show();
    attente_.clear();
    depuis_.start();
}

// A square whose content changed tells its new name; the frame moved tells the new focus.
void AccesFenetre::SuivreLeDamier() {
    const TFeuilleDamier& jeu = fenetre_.Jeu();
    for (int ligne = 0; ligne < Lignes; ++ligne)
        for (int rang = 0; rang < Rangs; ++rang) {
            const int carre = CaseDe(ligne, rang);
            std::string nom = jeu.NomCase(carre);
            if (nom == noms_[static_cast<std::size_t>(carre)]) continue;
            noms_[static_cast<std::size_t>(carre)] = std::move(nom);
            QAccessibleEvent changement(damier_, QAccessible::NameChanged);
            changement.setChild(ligne * Rangs + rang);
            QAccessible::updateAccessibility(&changement);
        }
    if (jeu.CaseFocus == focus_ || jeu.CaseFocus < 0 || !damier_->hasFocus()) return;
    focus_ = jeu.CaseFocus;
    QAccessibleEvent focus(damier_, QAccessible::Focus);
    focus.setChild(focus_ / 10 * Rangs + focus_ % 10 / 2);
    QAccessible::updateAccessibility(&focus);
}
