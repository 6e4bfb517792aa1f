#include "platform/qt/pendule_qt.h"

#include "game/textes.h"
#include "platform/qt/composants_qt.h"
#include "platform/qt/traduction.h"

#include <QPainter>

namespace {

// A pale gold under black text: the running line stands out, still 15:1 against its text.
const QColor CouleurBande(255, 214, 102);

} // namespace

PanneauPendule::PanneauPendule(QWidget* parent, std::function<void()> tic) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(240, 240, 240)));
    QFont police = font();
    police.setPixelSize(14);
    police.setBold(true);
    setFont(police);
    hide();
    connect(&minuterie_, &QTimer::timeout, this, std::move(tic));
}

// No text, no clock: the panel is hidden.
void PanneauPendule::Synchroniser(const TPanel& panneau, const TTimer& minuterie,
                                  std::optional<bool> quiTourne) {
    if (quiTourne != quiTourne_) {
        quiTourne_ = quiTourne;
        update();
    }
    if (minuterie.Enabled != minuterie_.isActive()) {
        if (minuterie.Enabled) minuterie_.start(minuterie.Interval);
        else minuterie_.stop();
    }
    const QRect r(panneau.Left, panneau.Top, panneau.Width, panneau.Height);
    if (geometry() != r) setGeometry(r);
    if (TexteChange(this, panneau.Caption)) {
        const QString texte = QString::fromStdString(panneau.Caption);
        setText(texte);
        setAccessibleName(Traduit(Texte::Pendule).arg(QString(texte).replace('\n', ", ")));
    }
    const bool visible = !panneau.Caption.empty();
    if (isVisibleTo(parentWidget()) != visible) setVisible(visible);
}

// The two lines stand centred in the panel, one line's height each.
QRect PanneauPendule::Bande() const {
    if (!quiTourne_ || text().isEmpty()) return {};
    const QRect zone = contentsRect();
    const int ligne = fontMetrics().lineSpacing();
    const int haut = zone.top() + (zone.height() - 2 * ligne) / 2 + (*quiTourne_ ? ligne : 0);
    return {zone.left(), haut, zone.width(), ligne};
}

void PanneauPendule::paintEvent(QPaintEvent* evenement) {
    if (const QRect bande = Bande(); !bande.isEmpty()) QPainter(this).fillRect(bande, CouleurBande);
    QLabel::paintEvent(evenement);
}
