#include "platform/qt/analyse_qt.h"

#include "platform/qt/ecran.h"
#include "platform/qt/feuille_match_qt.h"
#include "platform/qt/traduction.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int HauteurPanneau = 420;
constexpr int HauteurRevue = 240;
constexpr int Marge = 8;
constexpr int TaillePoliceScore = 22;

QLabel* Etiquette(QWidget* parent, QVBoxLayout* disposition) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    disposition->addWidget(label);
    return label;
}

QString Joindre(const std::vector<std::string>& lignes) {
    QStringList liste;
    for (const std::string& ligne : lignes) liste << QString::fromStdString(ligne);
    return liste.join('\n');
}

} // namespace

QRect ColonneEtude(const QRect& libre, const QRect& damier, const QRect& feuille,
                   const TAbords& abords) {
    const bool feuilleAGauche = feuille.isValid() && feuille.right() < damier.center().x();
    QRect cote = libre;
    if (feuilleAGauche) cote.setLeft(damier.right() + 1);
    else cote.setRight(damier.left() - 1);
    return PlaceFeuille(cote, damier, abords);
}

QRect PlaceAnalyse(const QRect& colonne) {
    return {colonne.topLeft(), QSize(colonne.width(), std::min(colonne.height(), HauteurPanneau))};
}

QRect PlaceRevue(const QRect& colonne) {
    const QRect panneau = PlaceAnalyse(colonne);
    const int haut = panneau.bottom() + 1 + Marge;
    return {QPoint(colonne.left(), haut),
            QSize(colonne.width(), std::min(HauteurRevue, colonne.bottom() + 1 - haut))};
}

FenetreAnalyse::FenetreAnalyse(QWidget* parent, QAction* pause) : QWidget(parent, Qt::Tool) {
    setWindowTitle(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Analyse")));
    // The board keeps the keyboard, as with the Feuille de match.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* disposition = new QVBoxLayout(this);
    entete_ = Etiquette(this, disposition);
    entete_->setAlignment(Qt::AlignCenter);
    score_ = Etiquette(this, disposition);
    QFont grand = score_->font();
    grand.setPixelSize(TaillePoliceScore);
    grand.setBold(true);
    score_->setFont(grand);
    score_->setAlignment(Qt::AlignCenter);
    // White's share of the bar is its chance of winning.
    jauge_ = new QProgressBar(this);
    jauge_->setRange(0, 1000);
    jauge_->setTextVisible(false);
    disposition->addWidget(jauge_);
    profondeur_ = Etiquette(this, disposition);
    meilleurs_ = Etiquette(this, disposition);
    etat_ = Etiquette(this, disposition);
    disposition->addStretch();
    // The menu's item itself: its caption, its state and its key follow the game's.
    pause_ = new QPushButton(this);
    pause_->setFocusPolicy(Qt::NoFocus);
    // The column beside the board may be narrower than the caption: the panel keeps to it.
    pause_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const auto suivre = [this, pause] {
        pause_->setText(pause->text() + "  (" + pause->shortcut().toString() + ")");
        pause_->setEnabled(pause->isEnabled());
    };
    connect(pause, &QAction::changed, pause_, suivre);
    connect(pause_, &QPushButton::clicked, pause, &QAction::trigger);
    suivre();
    disposition->addWidget(pause_);
}

void FenetreAnalyse::Montrer(const TPanneauAnalyse& panneau, const QRect& place) {
    if (!isVisible()) {
        resize(place.size() - CadreFenetre(*this));
        move(place.topLeft());
        show();
    }
    if (panneau == copie_) return;
    copie_ = panneau;
    entete_->setText(QString::fromStdString(panneau.Entete));
    entete_->setVisible(!panneau.Entete.empty());
    score_->setText(QString::fromStdString(panneau.Score));
    if (jauge_->value() != panneau.Jauge) jauge_->setValue(panneau.Jauge);
    profondeur_->setText(QString::fromStdString(panneau.Profondeur));
    meilleurs_->setText(Joindre(panneau.Meilleurs));
    etat_->setText(QString::fromStdString(panneau.Etat));
}

FlecheDamier::FlecheDamier(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FlecheDamier::Placer(const std::vector<int>& cases, int tailleCase) {
    if (cases == cases_ && tailleCase == tailleCase_) return;
    cases_ = cases;
    tailleCase_ = tailleCase;
    update();
}

// A shaft from square to square, rounded at each turn, and the head on the last one.
void FlecheDamier::paintEvent(QPaintEvent*) {
    if (cases_.size() < 2) return;
    const auto centre = [this](int carre) {
        return QPointF((carre % 10 + 0.5) * tailleCase_, (carre / 10 + 0.5) * tailleCase_);
    };
    const QPointF avant = centre(cases_[cases_.size() - 2]);
    const QPointF fin = centre(cases_.back());
    const double angle = std::atan2(fin.y() - avant.y(), fin.x() - avant.x());
    const double pointe = tailleCase_ * 0.45;
    QPainterPath tige(centre(cases_.front()));
    for (std::size_t k = 1; k + 1 < cases_.size(); ++k) tige.lineTo(centre(cases_[k]));
    tige.lineTo(fin - QPointF(std::cos(angle), std::sin(angle)) * pointe * 0.8);
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    const QColor couleur(30, 160, 60, 190);
    peintre.setPen(QPen(couleur, tailleCase_ * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.drawPath(tige);
    QPainterPath tete;
    tete.moveTo(fin);
    tete.lineTo(fin - QPointF(std::cos(angle - 0.45), std::sin(angle - 0.45)) * pointe);
    tete.lineTo(fin - QPointF(std::cos(angle + 0.45), std::sin(angle + 0.45)) * pointe);
    tete.closeSubpath();
    peintre.fillPath(tete, couleur);
}
