#include "platform/qt/plateforme_qt.h"

#include "platform/qt/boites_qt.h"
#include "platform/qt/fenetre_jeu.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>

Reponse PlateformeQt::BoiteMessage(TypeBoite type, const std::string& texte, Boutons boutons) {
    fenetre_.Synchroniser();
    Debloquer();
    const Reponse reponse = MontrerBoite(&fenetre_, type, texte, boutons);
    Bloquer();
    return reponse;
}

void PlateformeQt::Bloquer() { bloqueDepuis_ = std::chrono::steady_clock::now(); }

void PlateformeQt::Debloquer() {
    const auto duree = std::chrono::steady_clock::now() - bloqueDepuis_;
    EcartMax = std::max(EcartMax, std::chrono::duration_cast<std::chrono::microseconds>(duree));
}

// Everything the window shows is copied from the game before the loop paints it.
void PlateformeQt::TraiterMessages() {
    fenetre_.Synchroniser();
    Debloquer();
    QCoreApplication::processEvents();
    Bloquer();
}

// A wait that keeps the window alive: the loop runs until the time is up.
void PlateformeQt::Attendre(int millisecondes) {
    fenetre_.Synchroniser();
    Debloquer();
    QEventLoop boucle;
    QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
    boucle.exec();
    Bloquer();
}

void PlateformeQt::CaseDessinee(int carre) { fenetre_.DessinerCase(carre); }

void PlateformeQt::RepeindreFenetre() {
    fenetre_.Synchroniser();
    fenetre_.repaint();
}

void PlateformeQt::FenetreDessinee() { fenetre_.SurfaceDessinee(); }

TTaille PlateformeQt::TailleClient() {
    const QSize taille = fenetre_.TailleClient();
    return {taille.width(), taille.height()};
}

int PlateformeQt::HauteurFenetre() { return fenetre_.frameGeometry().height(); }

int PlateformeQt::EchellePixels() {
    return std::max(1, static_cast<int>(std::lround(fenetre_.devicePixelRatioF())));
}

std::uint32_t PlateformeQt::Graine() {
    return static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

// The window closes once the handler that decided it has returned.
void PlateformeQt::FermerFenetre() {
    QTimer::singleShot(0, &fenetre_, [this] { fenetre_.close(); });
}

void PlateformeQt::AfficherAide(const std::string&) { fenetre_.AfficherAide(); }

void PlateformeQt::MontrerAPropos() {
    fenetre_.Synchroniser();
    Debloquer();
    fenetre_.MontrerAPropos();
    Bloquer();
}
