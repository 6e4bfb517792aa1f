#include "platform/qt/plateforme_qt.h"

#include "common/dossiers.h"
#include "platform/compte.h"

#include "platform/qt/boites_qt.h"
#include "platform/qt/cadence_qt.h"
#include "platform/qt/chrono_demarrage.h"
#include "platform/qt/dialogues_qt.h"
#include "platform/qt/fenetre_jeu.h"
#include "platform/qt/liste_qt.h"
#include "platform/qt/mes_parties_qt.h"
#include "platform/qt/ressources.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>

// A settings file set aside is told in a box of the game's, before the window shows.
PlateformeQt::PlateformeQt(FenetreJeu& fenetre)
    : fenetre_(fenetre), magasin_([this](const std::string& message) {
          BoiteMessage(TypeBoite::Avertissement, message, Boutons::OK);
      }) {}

Reponse PlateformeQt::BoiteMessage(TypeBoite type, const std::string& texte, Boutons boutons) {
    fenetre_.Synchroniser();
    FinEcart();
    const Reponse reponse = MontrerBoite(&fenetre_, type, texte, boutons);
    DebutEcart();
    return reponse;
}

void PlateformeQt::DebutEcart() { ecartDepuis_ = std::chrono::steady_clock::now(); }

void PlateformeQt::FinEcart() {
    const auto duree = std::chrono::steady_clock::now() - ecartDepuis_;
    EcartMax = std::max(EcartMax, std::chrono::duration_cast<std::chrono::microseconds>(duree));
}

// Everything the window shows is copied from the game before the loop paints it.
void PlateformeQt::TraiterMessages() {
    fenetre_.Synchroniser();
    FinEcart();
    QCoreApplication::processEvents();
    DebutEcart();
}

// A wait that keeps the window alive: the loop runs until the time is up.
void PlateformeQt::Attendre(int millisecondes) {
    fenetre_.Synchroniser();
    FinEcart();
    QEventLoop boucle;
    QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
    boucle.exec();
    DebutEcart();
}

void PlateformeQt::CaseDessinee(int carre) { fenetre_.DessinerCase(carre); }

void PlateformeQt::MontrerFeuilleMatch(const std::vector<TLigneFeuille>& lignes) {
    fenetre_.MontrerFeuilleMatch(lignes);
}

void PlateformeQt::FermerFeuilleMatch() { fenetre_.FermerFeuilleMatch(); }

void PlateformeQt::RepeindreFenetre() {
    fenetre_.Synchroniser();
    fenetre_.repaint();
    // On an X screen the repaint alone left the surface as it was (a new background, the
    // piles of a finished game): its paint is queued as well.
    fenetre_.SurfaceDessinee();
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

std::optional<TPoint> PlateformeQt::PointeurSurDamier() {
    const QPoint p = fenetre_.PointeurSurDamier();
    if (!fenetre_.Damier()->rect().contains(p)) return std::nullopt;
    return TPoint{p.x(), p.y()};
}

std::uint32_t PlateformeQt::Graine() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The window closes once the handler that decided it has returned.
void PlateformeQt::FermerFenetre() {
    QTimer::singleShot(0, &fenetre_, [this] { fenetre_.close(); });
}

void PlateformeQt::OuvrirSon() {
    if (WAVPlayer1) return;
    const auto debut = std::chrono::steady_clock::now();
    WAVPlayer1.emplace();
    MediaPlayer1.emplace();
    MediaPlayer1->FileName = FichierSon("Musique.mid");
    MediaPlayer1->Open();
    const std::chrono::duration<double, std::milli> duree =
        std::chrono::steady_clock::now() - debut;
    NoterOuvertureSon(duree.count());
}

// Each effect cuts off the one before, and the game never waits for one.
void PlateformeQt::JouerSon(const std::string& nom) {
    if (!WAVPlayer1) return;
    WAVPlayer1->FileName = FichierSon(nom + ".wav");
    WAVPlayer1->SoundType = stAsynchronous;
    WAVPlayer1->Play();
}

// The game only asks whether the player is in its stopped mode: one not made yet or not
// ready (still opening, or without soundfont or file) is left alone by the timer.
EtatMusique PlateformeQt::Musique() {
    if (MediaPlayer1 && MediaPlayer1->Mode() == mpStopped) return EtatMusique::Arretee;
    return EtatMusique::EnCours;
}

// A piece still opening makes Play wait: the hint panel's "Veuillez patienter..." is
// shown meanwhile.
void PlateformeQt::DemarrerMusique() {
    OuvrirSon();
    if (MediaPlayer1->Mode() == mpNotReady) {
        fenetre_.Synchroniser();
        fenetre_.PanneauHint()->repaint();
    }
    MediaPlayer1->Play();
}

void PlateformeQt::ArreterMusique() {
    if (MediaPlayer1) MediaPlayer1->Stop();
}

void PlateformeQt::AfficherAide(const std::string&) { fenetre_.AfficherAide(); }

void PlateformeQt::MontrerAPropos() {
    fenetre_.Synchroniser();
    FinEcart();
    fenetre_.MontrerAPropos();
    DebutEcart();
}

bool PlateformeQt::ExecuterDialogue(TDialogueFichier& dialogue) {
    fenetre_.Synchroniser();
    FinEcart();
    const bool choisi = MontrerDialogue(&fenetre_, dialogue);
    DebutEcart();
    return choisi;
}

std::string PlateformeQt::PressePapiers() {
    return QGuiApplication::clipboard()->text().toStdString();
}

std::optional<std::size_t>
PlateformeQt::ChoisirDansLaListe(const std::string& question,
                                 const std::vector<std::string>& lignes) {
    fenetre_.Synchroniser();
    FinEcart();
    const auto choisie = ChoisirDansUneListe(&fenetre_, question, lignes);
    DebutEcart();
    return choisie;
}

std::optional<std::string> PlateformeQt::DemanderCadence(const std::string& proposee) {
    fenetre_.Synchroniser();
    FinEcart();
    const auto cadence = ChoisirUneCadence(&fenetre_, proposee);
    DebutEcart();
    return cadence;
}

std::string PlateformeQt::NomJoueur() { return NomDuCompte(); }

std::optional<TChoixJournal>
PlateformeQt::MontrerMesParties(const std::vector<TLigneJournal>& lignes,
                                const std::vector<std::string>& erreurs) {
    fenetre_.Synchroniser();
    FinEcart();
    const auto choix = MontrerMesPartiesQt(&fenetre_, lignes, erreurs);
    DebutEcart();
    return choix;
}

std::string PlateformeQt::DossierJournal() {
    return (Commun::DossierUtilisateur() / "parties").string();
}

// Queued to the window, the action dies with it: nothing runs on a window gone.
void PlateformeQt::Signaler(std::function<void()> action) {
    QMetaObject::invokeMethod(
        &fenetre_,
        [this, action = std::move(action)] { fenetre_.Relayer(action); },
        Qt::QueuedConnection);
}
