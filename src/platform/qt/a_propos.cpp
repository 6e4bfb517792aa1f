#include "platform/qt/a_propos.h"

#include "platform/qt/ecran.h"
#include "platform/qt/ressources.h"
#include "platform/qt/traduction.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr int Largeur = 352;
constexpr int Hauteur = 359;

// "Arial" on the desktop where the game was born: Liberation Sans has its metrics.
QFont Police(const char* famille, int pixels, bool gras = false) {
    QFont police{QString::fromUtf8(famille)};
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

// Text with its grey shadow, cast up and to the left.
void Ombre(QPainter& peintre, const QRect& zone, const QString& texte, QColor couleur) {
    peintre.setPen(Qt::gray);
    peintre.drawText(zone.translated(-3, -2), Qt::AlignHCenter | Qt::AlignTop, texte);
    peintre.setPen(couleur);
    peintre.drawText(zone, Qt::AlignHCenter | Qt::AlignTop, texte);
}

class PageAPropos : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter peintre(this);
        peintre.setRenderHint(QPainter::TextAntialiasing);
        peintre.setFont(Police("Liberation Sans", 64, true));
        Ombre(peintre, QRect(0, 40, width(), 80), QStringLiteral("Quadrelle"), Qt::red);
        peintre.setFont(Police("Sans Serif", 19));
        Ombre(peintre, QRect(0, 130, width(), 30), QStringLiteral("Version 2"), Qt::blue);
        const QPixmap icone = IconeProgramme().pixmap(64, 64);
        peintre.drawPixmap((width() - 64) / 2, 190, icone);
    }
};

} // namespace

BoiteAPropos::BoiteAPropos(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "Boite à outils")));
    // Its caption says nothing of what it is: the screen reader is told.
    setAccessibleName(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "À propos de Quadrelle")));
    setFixedSize(Largeur, Hauteur);
    setFont(Police("Liberation Sans", 11));
    QPalette bleu = palette();
    bleu.setColor(QPalette::WindowText, Qt::blue);
    setPalette(bleu);
    onglets_ = new QTabBar(this);
    onglets_->setShape(QTabBar::RoundedNorth);
    onglets_->setDrawBase(false);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(6, 6, 6, 6);
    disposition->addWidget(onglets_, 0, Qt::AlignLeft);
    disposition->addWidget(new PageAPropos(this), 1);
    connect(onglets_, &QTabBar::currentChanged, this, [this](int onglet) {
        if (onglet == 1) accept();
    });
}

// The tabs are there only while the box shows: a tab bar always tells the screen reader that
// its current tab has the focus, even in a box closed long ago.
void BoiteAPropos::Montrer() {
    QSignalBlocker silence(onglets_);
    onglets_->addTab(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "&A propos de...")));
    onglets_->addTab(Traduit(QT_TRANSLATE_NOOP("Quadrelle", "&Fermer")));
    onglets_->setCurrentIndex(0);
    silence.unblock();
    AjusterALEcran(*this, QSize(Largeur, Hauteur));
    exec();
    const QSignalBlocker fermee(onglets_);
    while (onglets_->count() > 0) onglets_->removeTab(0);
}
