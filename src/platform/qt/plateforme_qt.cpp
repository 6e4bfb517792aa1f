#include "platform/qt/plateforme_qt.h"

#include "platform/qt/boites_qt.h"
#include "platform/qt/fenetre_jeu.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

Reponse PlateformeQt::BoiteMessage(TypeBoite type, const std::string& texte, Boutons boutons) {
    fenetre_.Synchroniser();
    const Reponse reponse = MontrerBoite(&fenetre_, type, texte, boutons);
    RemettreEcart();
    return reponse;
}

// Everything the window shows is copied from the game before the loop paints it.
void PlateformeQt::PasseBoucle() {
    const auto maintenant = std::chrono::steady_clock::now();
    if (dernierePasse_ != std::chrono::steady_clock::time_point{})
        EcartMax = std::max(EcartMax, std::chrono::duration_cast<std::chrono::microseconds>(
                                          maintenant - dernierePasse_));
    fenetre_.Synchroniser();
}

void PlateformeQt::TraiterMessages() {
    PasseBoucle();
    QCoreApplication::processEvents();
    dernierePasse_ = std::chrono::steady_clock::now();
}

// A wait that keeps the window alive: the loop runs until the time is up.
void PlateformeQt::Attendre(int millisecondes) {
    PasseBoucle();
    QEventLoop boucle;
    QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
    boucle.exec();
    dernierePasse_ = std::chrono::steady_clock::now();
}

void PlateformeQt::RemettreEcart() {
    EcartMax = std::chrono::microseconds(0);
    dernierePasse_ = std::chrono::steady_clock::now();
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
    fenetre_.MontrerAPropos();
    RemettreEcart();
}
