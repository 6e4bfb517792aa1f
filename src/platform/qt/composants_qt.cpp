#include "platform/qt/composants_qt.h"

#include "display/utils_damier.h"
#include "game/input/geometrie.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

void Panneau::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void Panneau::Ecrire(const QString& texte) {
    setText(texte);
    setToolTip(Visible() == texte ? QString() : texte);
}

QString Panneau::Visible() const {
    const int place = contentsRect().width() - 2 * std::max(indent(), 0);
    return fontMetrics().elidedText(text(), Qt::ElideRight, place);
}

void Panneau::paintEvent(QPaintEvent* event) {
    const QString visible = Visible();
    if (visible == text()) return QLabel::paintEvent(event);
    QPainter peintre(this);
    drawFrame(&peintre);
    const int retrait = std::max(indent(), 0);
    peintre.setPen(palette().color(foregroundRole()));
    peintre.drawText(contentsRect().adjusted(retrait, 0, -retrait, 0), alignment(), visible);
}

void PanneauCentre::paintEvent(QPaintEvent*) {
    using Geometrie::BordCentre;
    const QColor marron(128, 0, 0);
    QPainter peintre(this);
    peintre.fillRect(rect(), marron);
    const QColor clair = marron.lighter(170);
    const QColor sombre = marron.darker(200);
    // The outer bevel on the panel's edge, the inner one just inside the border.
    for (int retrait : {0, BordCentre + Geometrie::BiseauCentre}) {
        const QRect r = rect().adjusted(retrait, retrait, -retrait - 1, -retrait - 1);
        peintre.setPen(clair);
        peintre.drawLine(r.topLeft(), r.topRight());
        peintre.drawLine(r.topLeft(), r.bottomLeft());
        peintre.setPen(sombre);
        peintre.drawLine(r.bottomLeft(), r.bottomRight());
        peintre.drawLine(r.topRight(), r.bottomRight());
    }
}

VueImage::VueImage(QWidget* parent, std::function<void(QPainter&, const QRect&)> peindre)
    : QWidget(parent), peindre_(std::move(peindre)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VueImage::paintEvent(QPaintEvent* event) {
    QPainter peintre(this);
    peindre_(peintre, event->rect());
}

QPixmap SansCouleurCle(const QImage& image, QColor cle) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(cle.rgb(), Qt::MaskInColor)));
    return pixmap;
}

void ImagePiece::MontrerSprite(const QImage& sprite, int echelle) {
    cle_ = sprite.cacheKey();
    pixmap_ = SansCouleurCle(sprite, Aqua);
    pixmap_.setDevicePixelRatio(echelle);
    update();
}

void ImagePiece::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, pixmap_); }

CadreCase::CadreCase(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CadreCase::Colorer(QColor couleur) {
    if (couleur == couleur_) return;
    couleur_ = couleur;
    update();
}

void CadreCase::paintEvent(QPaintEvent*) {
    constexpr int Epaisseur = 3;
    QPainter peintre(this);
    const QRect r = rect();
    peintre.fillRect(r.x(), r.y(), r.width(), Epaisseur, couleur_);
    peintre.fillRect(r.x(), r.bottom() - Epaisseur + 1, r.width(), Epaisseur, couleur_);
    peintre.fillRect(r.x(), r.y(), Epaisseur, r.height(), couleur_);
    peintre.fillRect(r.right() - Epaisseur + 1, r.y(), Epaisseur, r.height(), couleur_);
}

bool TexteChange(QObject* objet, const std::string& texte) {
    const QByteArray avant = objet->property("texte").toByteArray();
    if (avant.size() == static_cast<qsizetype>(texte.size()) &&
        std::equal(texte.begin(), texte.end(), avant.begin()))
        return false;
    objet->setProperty("texte", QByteArray::fromStdString(texte));
    return true;
}
