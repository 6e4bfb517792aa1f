#include "display/numeros.h"

#include "display/toile.h"
#include "rules/cases.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

using Dames::NbCasesJouables;

QFont PoliceNumeros() {
    QFont police(QStringLiteral("Sans Serif"), 8);
    police.setStyleHint(QFont::SansSerif);
    // Pure black digits on pure white, so that the AND leaves the board's own colours.
    police.setStyleStrategy(QFont::NoAntialias);
    return police;
}

QPoint PlaceNumero(int n, int cote, QSize tampon) {
    const int f = n % 10;
    int x;
    if (f == 0) x = 9 * cote + 1;
    else if (f <= 5) x = (2 * f - 1) * cote - tampon.width() - 2;
    else x = (2 * f - 11) * cote + 1;
    return {x, ((n - 1) / 5 + 1) * cote - tampon.height() - 1};
}

} // namespace

void EcrireNumeros(QImage& dessin, int cote, bool couleurInverse) {
    const QFont police = PoliceNumeros();
    const QFontMetrics mesure(police, &dessin);
    QImage tampon(
        mesure.horizontalAdvance(QStringLiteral("00")), mesure.height(), QImage::Format_RGB32);
    tampon.setDotsPerMeterX(dessin.dotsPerMeterX());
    tampon.setDotsPerMeterY(dessin.dotsPerMeterY());
    for (int n = 1; n <= NbCasesJouables; ++n) {
        // A white box with a black outline, which the digits, written on an opaque white
        // ground, cover whole: only the digits are left black.
        Toile(tampon).Rectangle(0, 0, tampon.width(), tampon.height());
        QPainter peintre(&tampon);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        peintre.setBackgroundMode(Qt::OpaqueMode);
        peintre.setBackground(Qt::white);
        const int numero = couleurInverse ? NbCasesJouables + 1 - n : n;
        peintre.drawText(0, mesure.ascent(), QStringLiteral("%1").arg(numero, 2, 10, QChar('0')));
        peintre.end();
        QPainter plateau(&dessin);
        plateau.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        plateau.drawImage(PlaceNumero(n, cote, tampon.size()), tampon);
    }
}
