#include "platform/qt/pendule_qt.h"

#include "game/textes.h"
#include "platform/qt/composants_qt.h"
#include "platform/qt/traduction.h"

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
void PanneauPendule::Synchroniser(const TPanel& panneau, const TTimer& minuterie) {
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
