#include "platform/qt/ecran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Title bar and borders, before the window manager has framed the window once.
constexpr int CadreSupposeHaut = 32;
constexpr int CadreSupposeCote = 4;

} // namespace

QSize CadreFenetre(const QWidget& fenetre) {
    const QSize mesure = fenetre.frameGeometry().size() - fenetre.geometry().size();
    return mesure.isEmpty() ? QSize(2 * CadreSupposeCote, CadreSupposeHaut + CadreSupposeCote)
                            : mesure;
}

void AjusterALEcran(QWidget& fenetre, QSize usuelle) {
    const QScreen* ecran =
        fenetre.screen() != nullptr ? fenetre.screen() : QGuiApplication::primaryScreen();
    const QRect libre = ecran->availableGeometry();
    const QSize cadre = CadreFenetre(fenetre);
    const QSize taille = usuelle.boundedTo(libre.size() - cadre);
    if (fenetre.minimumSize() == fenetre.maximumSize()) fenetre.setFixedSize(taille);
    else fenetre.resize(taille);
    const QSize exterieure = taille + cadre;
    const int x = libre.left() + std::max(0, (libre.width() - exterieure.width()) / 2);
    const int y = libre.top() + std::max(0, (libre.height() - exterieure.height()) / 2);
    fenetre.move(x, y);
}
