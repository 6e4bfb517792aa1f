#include "platform/qt/revue_qt.h"

#include "platform/qt/ecran.h"
#include "platform/qt/traduction.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double ScoreMax = 400.0;
constexpr int Bord = 6;

QColor CouleurMarque(Etude::Marque marque) {
    switch (marque) {
    case Etude::Marque::Imprecision: return {230, 190, 0};
    case Etude::Marque::Erreur: return {240, 120, 0};
    case Etude::Marque::Gaffe: return {220, 0, 0};
    case Etude::Marque::Aucune: break;
    }
    return Qt::transparent;
}

} // namespace

GrapheRevue::GrapheRevue(QWidget* parent, std::function<void(int)> clic)
    : QWidget(parent), clic_(std::move(clic)) {
    setMinimumHeight(120);
    setCursor(Qt::PointingHandCursor);
}

void GrapheRevue::Montrer(const TRevuePartie& revue) {
    if (revue == revue_) return;
    revue_ = revue;
    update();
}

double GrapheRevue::Pas() const {
    const auto n = std::max<std::size_t>(revue_.Scores.size(), 2);
    return static_cast<double>(width() - 2 * Bord) / static_cast<double>(n - 1);
}

QPoint GrapheRevue::Point(int coup) const {
    const double milieu = height() / 2.0;
    const double score = coup >= 0 && coup < static_cast<int>(revue_.Scores.size())
                             ? revue_.Scores[static_cast<std::size_t>(coup)]
                             : 0;
    return QPointF(Bord + coup * Pas(), milieu - score / ScoreMax * (milieu - Bord)).toPoint();
}

void GrapheRevue::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(60, 60, 60));
    const int milieu = height() / 2;
    // White's advantage is the light area, as the board's White pieces.
    QPolygonF aire;
    aire << QPointF(Bord, height());
    for (int k = 0; k < static_cast<int>(revue_.Scores.size()); ++k) aire << Point(k);
    aire << QPointF(Bord + (static_cast<double>(revue_.Scores.size()) - 1) * Pas(), height());
    if (revue_.Scores.size() > 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 225));
        p.drawPolygon(aire);
    }
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawLine(0, milieu, width(), milieu);
    if (revue_.Montre >= 0) {
        p.setPen(QPen(QColor(40, 120, 220), 2));
        p.drawLine(Point(revue_.Montre).x(), 0, Point(revue_.Montre).x(), height());
    }
    for (int k = 0; k < static_cast<int>(revue_.Marques.size()); ++k) {
        const Etude::Marque marque = revue_.Marques[static_cast<std::size_t>(k)];
        if (marque == Etude::Marque::Aucune) continue;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(CouleurMarque(marque));
        p.drawEllipse(Point(k), 4, 4);
    }
}

void GrapheRevue::mousePressEvent(QMouseEvent* event) {
    if (revue_.Scores.empty()) return;
    const double x = event->position().x() - Bord;
    const int coup = static_cast<int>(std::lround(x / Pas()));
    clic_(std::clamp(coup, 0, static_cast<int>(revue_.Scores.size()) - 1));
}

FenetreRevue::FenetreRevue(QWidget* parent, std::function<void(int)> clic,
                           std::function<void()> annuler)
    : QWidget(parent, Qt::Tool) {
    setWindowTitle(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Analyse de la partie")));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* disposition = new QVBoxLayout(this);
    etat_ = new QLabel(this);
    etat_->setWordWrap(true);
    disposition->addWidget(etat_);
    progression_ = new QProgressBar(this);
    disposition->addWidget(progression_);
    annuler_ = new QPushButton(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Annuler")), this);
    connect(annuler_, &QPushButton::clicked, this, [annuler = std::move(annuler)] { annuler(); });
    disposition->addWidget(annuler_);
    graphe_ = new GrapheRevue(this, std::move(clic));
    disposition->addWidget(graphe_, 1);
    bilan_ = new QLabel(this);
    bilan_->setTextFormat(Qt::PlainText);
    bilan_->setWordWrap(true);
    disposition->addWidget(bilan_);
}

void FenetreRevue::Montrer(const TRevuePartie& revue, const QRect& place) {
    if (!isVisible()) {
        resize(place.size() - CadreFenetre(*this));
        move(place.topLeft());
        show();
    }
    for (QWidget* w : {static_cast<QWidget*>(progression_), static_cast<QWidget*>(annuler_)})
        w->setVisible(revue.EnCours);
    graphe_->setVisible(!revue.EnCours);
    bilan_->setVisible(!revue.EnCours);
    etat_->setText(
        revue.EnCours
            ? Traduit(QT_TRANSLATE_NOOP("Quadrelle", "L'ordinateur revoit la position %1 sur %2"))
                  .arg(revue.Faites)
                  .arg(revue.Total)
            : Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Le score après chaque coup")));
    progression_->setRange(0, std::max(revue.Total, 1));
    if (progression_->value() != revue.Faites) progression_->setValue(revue.Faites);
    graphe_->Montrer(revue);
    bilan_->setText(QString::fromStdString(revue.Bilan));
}
