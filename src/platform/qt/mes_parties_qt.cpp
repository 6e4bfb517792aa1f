#include "platform/qt/mes_parties_qt.h"

#include "game/textes.h"
#include "platform/qt/ecran.h"
#include "platform/qt/traduction.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr std::array<const char*, 6> Titres = {
    QT_TRANSLATE_NOOP("Quadrelle", "Date"),
    QT_TRANSLATE_NOOP("Quadrelle", "Adversaire"),
    QT_TRANSLATE_NOOP("Quadrelle", "Couleur"),
    QT_TRANSLATE_NOOP("Quadrelle", "Résultat"),
    QT_TRANSLATE_NOOP("Quadrelle", "Coups"),
    QT_TRANSLATE_NOOP("Quadrelle", "Revue"),
};

QString Q(const std::string& texte) { return QString::fromStdString(texte); }

// The table and the order it shows the lines in, from the journal's.
class TableJournal {
public:
    TableJournal(QDialog& boite, const std::vector<TLigneJournal>& lignes)
        : table_(new QTableWidget(&boite)), lignes_(lignes) {
        table_->setColumnCount(static_cast<int>(Titres.size()));
        QStringList titres;
        for (const char* titre : Titres) titres << Traduit(titre);
        table_->setHorizontalHeaderLabels(titres);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->verticalHeader()->hide();
        table_->horizontalHeader()->setSectionsClickable(true);
        table_->horizontalHeader()->setSortIndicatorShown(true);
        table_->horizontalHeader()->setStretchLastSection(true);
    }
    QTableWidget* Table() const { return table_; }

    // A click on the same title turns the order round; on another, sorts by it.
    void Trier(int colonne) {
        croissant_ = colonne == colonne_ ? !croissant_ : colonne != 0;
        colonne_ = colonne;
        Remplir();
    }
    void Filtrer(const QString& filtre) {
        filtre_ = filtre.toStdString();
        Remplir();
    }
    void Remplir() {
        ordre_ =
            ClasserJournal(lignes_, static_cast<ColonneJournal>(colonne_), croissant_, filtre_);
        table_->setRowCount(static_cast<int>(ordre_.size()));
        for (std::size_t r = 0; r < ordre_.size(); ++r) {
            const TLigneJournal& l = lignes_[ordre_[r]];
            const std::array<QString, 6> cases = {
                Q(l.Date),
                Q(l.Adversaire),
                Q(l.Couleur),
                Q(l.Resultat),
                QString::number(l.Coups),
                l.Revue ? Traduit(QT_TRANSLATE_NOOP("Quadrelle", "oui")) : QString()};
            for (std::size_t c = 0; c < cases.size(); ++c)
                table_->setItem(
                    static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(cases[c]));
        }
        table_->horizontalHeader()->setSortIndicator(
            colonne_, croissant_ ? Qt::AscendingOrder : Qt::DescendingOrder);
        if (!ordre_.empty()) table_->selectRow(0);
        table_->resizeColumnsToContents();
    }
    // The journal's line of the one chosen, nothing when none is.
    std::optional<std::size_t> Choisie() const {
        const int rang = table_->currentRow();
        if (rang < 0 || static_cast<std::size_t>(rang) >= ordre_.size()) return std::nullopt;
        return ordre_[static_cast<std::size_t>(rang)];
    }

private:
    QTableWidget* table_;
    const std::vector<TLigneJournal>& lignes_;
    std::vector<std::size_t> ordre_;
    int colonne_ = 0;
    bool croissant_ = false; // the newest games first
    std::string filtre_;
};

QLabel* TexteErreurs(QDialog& boite, const std::vector<std::string>& erreurs) {
    QString texte = Traduit(QT_TRANSLATE_NOOP(
        "Quadrelle",
        "Ces parties du journal n'ont pas pu être lues, leurs fichiers sont gardés tels quels :"));
    for (const std::string& erreur : erreurs) texte += "\n" + Q(erreur);
    auto* etiquette = new QLabel(texte, &boite);
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setWordWrap(true);
    return etiquette;
}

} // namespace

std::optional<TChoixJournal> MontrerMesPartiesQt(QWidget* parent,
                                                 const std::vector<TLigneJournal>& lignes,
                                                 const std::vector<std::string>& erreurs) {
    QDialog boite(parent);
    boite.setWindowTitle(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Mes parties")));
    TableJournal table(boite, lignes);
    auto* filtre = new QLineEdit(&boite);
    filtre->setPlaceholderText(
        Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Chercher (date, adversaire, couleur, résultat)")));
    filtre->setAccessibleName(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Chercher")));
    QObject::connect(filtre, &QLineEdit::textChanged, &boite, [&](const QString& texte) {
        table.Filtrer(texte);
    });
    QObject::connect(table.Table()->horizontalHeader(),
                     &QHeaderView::sectionClicked,
                     &boite,
                     [&](int colonne) { table.Trier(colonne); });
    std::optional<ActionJournal> action;
    auto* boutons = new QDialogButtonBox(&boite);
    const std::array<std::pair<const char*, ActionJournal>, 4> actions = {{
        {QT_TRANSLATE_NOOP("Quadrelle", "&Revoir"), ActionJournal::Revoir},
        {QT_TRANSLATE_NOOP("Quadrelle", "&Continuer la partie"), ActionJournal::Continuer},
        {QT_TRANSLATE_NOOP("Quadrelle", "&Exporter..."), ActionJournal::Exporter},
        {QT_TRANSLATE_NOOP("Quadrelle", "&Supprimer"), ActionJournal::Supprimer},
    }};
    for (const auto& [texte, quoi] : actions) {
        QPushButton* bouton = boutons->addButton(Traduit(texte), QDialogButtonBox::ActionRole);
        const ActionJournal choisie = quoi;
        QObject::connect(bouton, &QPushButton::clicked, &boite, [&action, &boite, choisie] {
            action = choisie;
            boite.accept();
        });
    }
    boutons->addButton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Fermer")),
                       QDialogButtonBox::RejectRole);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &boite, &QDialog::reject);
    // A double click opens the game to review it.
    QObject::connect(table.Table(), &QTableWidget::cellDoubleClicked, &boite, [&] {
        action = ActionJournal::Revoir;
        boite.accept();
    });
    auto* disposition = new QVBoxLayout(&boite);
    if (!erreurs.empty()) disposition->addWidget(TexteErreurs(boite, erreurs));
    disposition->addWidget(filtre);
    disposition->addWidget(table.Table());
    disposition->addWidget(boutons);
    table.Remplir();
    AjusterALEcran(boite, QSize(720, 480));
    if (boite.exec() != QDialog::Accepted || !action) return std::nullopt;
    const auto choisie = table.Choisie();
    if (!choisie) return std::nullopt;
    return TChoixJournal{*choisie, *action};
}
