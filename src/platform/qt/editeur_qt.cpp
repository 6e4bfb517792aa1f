#include "platform/qt/editeur_qt.h"

#include "platform/qt/ecran.h"
#include "platform/qt/fenetre_jeu.h"
#include "platform/qt/traduction.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int Cote = 40;
const QColor CaseClaire(236, 222, 190);
const QColor CaseFoncee(120, 86, 58);

// The square of a number 1..50 on the 10 x 10 board, White's side at the bottom.
QPoint CaseDuNumero(int numero) {
    const int ligne = (numero - 1) / 5;
    const int colonne = 2 * ((numero - 1) % 5) + (ligne % 2 == 0 ? 1 : 0);
    return {colonne, ligne};
}

void Peindre(QPainter& p, const QRect& carre, TPieceEditee piece) {
    if (piece == TPieceEditee::Aucune) return;
    const bool blanche = piece == TPieceEditee::PionBlanc || piece == TPieceEditee::DameBlanche;
    const QRect pion = carre.adjusted(5, 5, -5, -5);
    p.setPen(QPen(blanche ? Qt::black : Qt::white, 1.5));
    p.setBrush(blanche ? QColor(250, 250, 245) : QColor(30, 30, 30));
    p.drawEllipse(pion);
    if (piece == TPieceEditee::DameBlanche || piece == TPieceEditee::DameNoire) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(210, 160, 20), 3));
        p.drawEllipse(pion.adjusted(7, 7, -7, -7));
    }
}

} // namespace

DamierEditeur::DamierEditeur(QWidget* parent, std::function<void(int)> clic)
    : QWidget(parent), clic_(std::move(clic)) {
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

QSize DamierEditeur::sizeHint() const { return {10 * Cote, 10 * Cote}; }

QPoint DamierEditeur::Centre(int numero) const {
    const QPoint c = CaseDuNumero(numero);
    return {c.x() * Cote + Cote / 2, c.y() * Cote + Cote / 2};
}

void DamierEditeur::Montrer(const std::array<TPieceEditee, 51>& cases) {
    if (cases == cases_) return;
    cases_ = cases;
    update();
}

void DamierEditeur::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int ligne = 0; ligne < 10; ++ligne)
        for (int colonne = 0; colonne < 10; ++colonne)
            p.fillRect(colonne * Cote,
                       ligne * Cote,
                       Cote,
                       Cote,
                       (ligne + colonne) % 2 == 1 ? CaseFoncee : CaseClaire);
    QFont petite = font();
    petite.setPixelSize(9);
    p.setFont(petite);
    for (int numero = 1; numero <= 50; ++numero) {
        const QPoint c = CaseDuNumero(numero);
        const QRect carre(c.x() * Cote, c.y() * Cote, Cote, Cote);
        p.setPen(QColor(240, 230, 210));
        p.drawText(
            carre.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(numero));
        Peindre(p, carre, cases_[static_cast<std::size_t>(numero)]);
    }
}

void DamierEditeur::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int colonne = p.x() / Cote;
    const int ligne = p.y() / Cote;
    if (colonne < 0 || colonne > 9 || ligne < 0 || ligne > 9 || (ligne + colonne) % 2 == 0) return;
    clic_(ligne * 5 + colonne / 2 + 1);
}

FenetreEditeur::FenetreEditeur(FenetreJeu& fenetre)
    : QWidget(&fenetre, Qt::Tool), fenetre_(fenetre) {
    setWindowTitle(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Éditer une position")));
    auto* disposition = new QVBoxLayout(this);
    damier_ = new DamierEditeur(this, [this](int numero) {
        Relayer([numero](TFeuilleDamier& jeu) { jeu.CliquerEditeur(numero); });
    });
    disposition->addWidget(damier_, 0, Qt::AlignHCenter);

    auto* choix = new QGridLayout;
    pieces_ = new QButtonGroup(this);
    const std::pair<const char*, TPieceEditee> pieces[] = {
        {QT_TRANSLATE_NOOP("Quadrelle", "Pion blanc"), TPieceEditee::PionBlanc},
        {QT_TRANSLATE_NOOP("Quadrelle", "Dame blanche"), TPieceEditee::DameBlanche},
        {QT_TRANSLATE_NOOP("Quadrelle", "Pion noir"), TPieceEditee::PionNoir},
        {QT_TRANSLATE_NOOP("Quadrelle", "Dame noire"), TPieceEditee::DameNoire},
        {QT_TRANSLATE_NOOP("Quadrelle", "Effacer"), TPieceEditee::Aucune}};
    int rang = 0;
    for (const auto& [nom, piece] : pieces) {
        auto* bouton = new QRadioButton(Traduit(nom), this);
        pieces_->addButton(bouton, static_cast<int>(piece));
        choix->addWidget(bouton, rang / 3, rang % 3);
        ++rang;
    }
    connect(pieces_, &QButtonGroup::idClicked, this, [this](int id) {
        Relayer(
            [id](TFeuilleDamier& jeu) { jeu.ChoisirPieceEditee(static_cast<TPieceEditee>(id)); });
    });
    trait_ = new QButtonGroup(this);
    for (const auto& [nom, camp] :
         {std::pair{QT_TRANSLATE_NOOP("Quadrelle", "Trait aux Blancs"), Dames::Camp::Blanc},
          std::pair{QT_TRANSLATE_NOOP("Quadrelle", "Trait aux Noirs"), Dames::Camp::Noir}}) {
        auto* bouton = new QRadioButton(Traduit(nom), this);
        trait_->addButton(bouton, static_cast<int>(camp));
        choix->addWidget(bouton, 2, static_cast<int>(camp));
    }
    connect(trait_, &QButtonGroup::idClicked, this, [this](int id) {
        Relayer([id](TFeuilleDamier& jeu) { jeu.ChoisirTraitEdite(static_cast<Dames::Camp>(id)); });
    });
    disposition->addLayout(choix);

    auto* ligneFen = new QHBoxLayout;
    fen_ = new QLineEdit(this);
    fen_->setAccessibleName(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "FEN de la position")));
    fen_->setToolTip(Traduit(
        QT_TRANSLATE_NOOP("Quadrelle", "Tapez une FEN puis Entrée pour poser sa position")));
    connect(fen_, &QLineEdit::returnPressed, this, [this] {
        Relayer(
            [fen = fen_->text().toStdString()](TFeuilleDamier& jeu) { jeu.SaisirFenEditeur(fen); });
    });
    ligneFen->addWidget(fen_);
    auto* copier = new QPushButton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Copier la FEN")), this);
    connect(copier, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(fen_->text());
    });
    ligneFen->addWidget(copier);
    disposition->addLayout(ligneFen);
    refusFen_ = new QLabel(this);
    refusFen_->setTextFormat(Qt::PlainText);
    refusFen_->setWordWrap(true);
    raison_ = new QLabel(this);
    raison_->setTextFormat(Qt::PlainText);
    raison_->setWordWrap(true);
    QPalette rouge = raison_->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    raison_->setPalette(rouge);
    refusFen_->setPalette(rouge);
    disposition->addWidget(refusFen_);
    disposition->addWidget(raison_);

    auto* boutons = new QGridLayout;
    boutons->addWidget(Bouton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Position de départ")),
                              [](TFeuilleDamier& jeu) { jeu.ViderEditeur(true); }),
                       0,
                       0);
    boutons->addWidget(Bouton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Vider le damier")),
                              [](TFeuilleDamier& jeu) { jeu.ViderEditeur(false); }),
                       0,
                       1);
    jouer_ = Bouton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Jouer cette position")),
                    [](TFeuilleDamier& jeu) { jeu.JouerEdition(false); });
    boutons->addWidget(jouer_, 1, 0);
    analyser_ = Bouton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Analyser cette position")),
                       [](TFeuilleDamier& jeu) { jeu.JouerEdition(true); });
    boutons->addWidget(analyser_, 1, 1);
    boutons->addWidget(Bouton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Fermer")),
                              [](TFeuilleDamier& jeu) { jeu.FermerEditeur(); }),
                       2,
                       1);
    disposition->addLayout(boutons);
}

QPushButton* FenetreEditeur::Bouton(const QString& texte,
                                    const std::function<void(TFeuilleDamier&)>& action) {
    auto* bouton = new QPushButton(texte, this);
    connect(bouton, &QPushButton::clicked, this, [this, action] { Relayer(action); });
    return bouton;
}

void FenetreEditeur::Relayer(const std::function<void(TFeuilleDamier&)>& action) {
    fenetre_.Relayer([&] { action(fenetre_.Jeu()); });
}

void FenetreEditeur::Montrer(const TEditeur& editeur) {
    damier_->Montrer(editeur.Cases);
    if (QAbstractButton* piece = pieces_->button(static_cast<int>(editeur.Piece)))
        piece->setChecked(true);
    if (QAbstractButton* trait = trait_->button(static_cast<int>(editeur.Trait)))
        trait->setChecked(true);
    // What the player types stays until the position changes, refused or not.
    const QString fen = QString::fromStdString(editeur.Fen);
    if (fen != fenMontree_) {
        fenMontree_ = fen;
        fen_->setText(fen);
    }
    refusFen_->setText(QString::fromStdString(editeur.RefusFen));
    refusFen_->setVisible(!editeur.RefusFen.empty());
    raison_->setText(QString::fromStdString(editeur.Raison));
    jouer_->setEnabled(editeur.Raison.empty());
    analyser_->setEnabled(editeur.Raison.empty());
    if (isVisible()) return;
    AjusterALEcran(*this, sizeHint());
    show();
}

void FenetreEditeur::closeEvent(QCloseEvent* event) {
    event->ignore();
    Relayer([](TFeuilleDamier& jeu) { jeu.FermerEditeur(); });
}
