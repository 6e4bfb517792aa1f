// Ten whole games at level 3, fast speed, in the real window: the resident memory after
// them, the longest time the game kept the window from handling its events during a
// computer's move, and the time from the start to the first drawn board.
// Run it on a screen (Xvfb will do): DISPLAY=:1 build/bench_fenetre [--expert] [--analyse]
// [VUE.png]. With VUE.png, the screen is saved once both piles hold four pieces or more. With
// --expert, two games of at most forty moves of the player at the expert level, whose every
// turn searches for a second. With --analyse, the analysis panel is on all along, and its
// words count too. The longest delay of a 1 ms timer's tick, from the first move on, is
// measured in every run, and with --expert the longest gap between two of its ticks while
// the expert thinks, with the window's own work in it (the rest of a gap is the scheduler's,
// on a busy machine) and the longest event it handled meanwhile.
#include "common/ligne_commande.h"
#include "game/input/souris.h"
#include "platform/qt/fenetre_jeu.h"
#include "support/coups_legaux.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int Parties = 10;
constexpr int CoupsMax = 300;
constexpr int PartiesExpert = 2;
constexpr int CoupsMaxExpert = 40;

// Every question of the game gets its first button ("Oui", "OK"): the next game begins.
void RepondreAuxBoites(QTimer& minuteur, int& boites) {
    QObject::connect(&minuteur, &QTimer::timeout, [&boites] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boite == nullptr || !boite->isVisible()) return;
        ++boites;
        boite->buttons().front()->click();
    });
    minuteur.start(1);
}

// The window's thread's own processor time: a gap between two ticks that it did not spend
// working was the scheduler's, not the game's.
qint64 TempsDuFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Times every event the window handles: the longest, and what it was, tells the work that
// keeps the window from its next event.
class ApplicationChronometree : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receveur, QEvent* evenement) override {
        if (!Mesurer) return QApplication::notify(receveur, evenement);
        const qint64 debut = TempsDuFil();
        const QEvent::Type type = evenement->type();
        const char* classe = receveur->metaObject()->className();
        const bool rendu = QApplication::notify(receveur, evenement);
        const qint64 duree = TempsDuFil() - debut;
        // The expert's answer played on the board ends its thinking: not a gap while it thinks.
        if (duree > PlusLong && Pense()) {
            PlusLong = duree;
            QuoiPlusLong = std::string(classe) + ", événement " + std::to_string(type);
        }
        return rendu;
    }
    bool Mesurer = false;
    std::function<bool()> Pense;
    qint64 PlusLong = 0;
    std::string QuoiPlusLong;
};

long MemoireResidenteKo() {
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.rfind("VmRSS:", 0) == 0) return std::stol(ligne.substr(6));
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    ApplicationChronometree application(argc, argv);
    // After Qt has taken its own options (-platform ...).
    const auto lue = Commun::LigneCommande::Lire(
        {argv + 1, argv + argc},
        {.drapeaux = {"--expert", "--analyse"},
         .motsMax = 1,
         .usage = "Usage : bench_fenetre [--expert] [--analyse] [VUE.png]"});
    if (const auto* refus = std::get_if<std::string>(&lue)) {
        std::cerr << *refus << '\n';
        return 1;
    }
    const auto& ligne = std::get<Commun::LigneCommande>(lue);
    std::optional<std::string> vue;
    if (!ligne.Mots().empty()) vue = ligne.Mots()[0];
    QSettings(QStringLiteral("Brenvik"), QStringLiteral("Quadrelle v.2")).clear();
    QElapsedTimer chrono;
    chrono.start();
    FenetreJeu fenetre;
    fenetre.show();
    TFeuilleDamier& jeu = fenetre.Jeu();
    application.Pense = [&jeu] { return jeu.ExpertPense(); };
    if (!QTest::qWaitFor([&] { return jeu.TourJoueur; })) return 1;
    const qint64 premierDessin = chrono.elapsed();
    const bool expert = ligne.A("--expert");
    const bool analyse = ligne.A("--analyse");
    const int parties = expert ? PartiesExpert : Parties;
    const int coupsMax = expert ? CoupsMaxExpert : CoupsMax;
    jeu.Cocher(expert ? jeu.Menuniveau4 : jeu.Menuniveau3);
    jeu.DebutPartie();
    if (analyse) fenetre.Relayer([&] { jeu.Cliquer(jeu.MenuAnalyse); });
    QTimer sonde;
    QElapsedTimer depuisTic;
    qint64 retardMax = 0;
    // The longest wait between two ticks both heard while the expert was thinking.
    qint64 ecartPensee = 0, travailPensee = 0;
    qint64 filAuTic = TempsDuFil();
    bool pensait = false;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        const qint64 ecart = depuisTic.nsecsElapsed();
        const qint64 fil = TempsDuFil();
        retardMax = std::max(retardMax, ecart - 1000000);
        const bool pense = jeu.ExpertPense();
        if (pense && pensait) {
            ecartPensee = std::max(ecartPensee, ecart);
            travailPensee = std::max(travailPensee, fil - filAuTic);
        }
        pensait = pense;
        application.Mesurer = pense;
        filAuTic = fil;
        depuisTic.restart();
    });
    // From the first move on: the audio opens just after the first board is drawn.
    QTest::qWait(500);
    sonde.setTimerType(Qt::PreciseTimer);
    depuisTic.start();
    sonde.start(1);

    QTimer minuteur;
    int boites = 0;
    RepondreAuxBoites(minuteur, boites);
    PlateformeQt& plateforme = fenetre.Plateforme();
    std::chrono::microseconds ecartMax{0};
    double tempsOrdi = 0;
    int tours = 0, coups = 0;
    std::uint32_t hasard = 1;
    for (int partie = 0; partie < parties; ++partie) {
        const std::uint32_t numero = jeu.NumeroPartie;
        int rafle = 0;
        for (int k = 0; k < coupsMax && jeu.NumeroPartie == numero; ++k) {
            // A computer left without a move: the watchdog ends the game within six seconds.
            if (!QTest::qWaitFor([&] { return jeu.TourJoueur || jeu.NumeroPartie != numero; },
                                 8000))
                break;
            if (jeu.NumeroPartie != numero) break;
            const auto legaux = CoupsLegaux(jeu.Plateau, rafle);
            hasard = hasard * 1103515245u + 12345u;
            const auto [origine, arrivee] = legaux[(hasard >> 16) % legaux.size()];
            rafle = JouerCoup(jeu.Plateau, {origine, arrivee}).rafle;
            // The panel's words came between two moves.
            if (analyse) ecartMax = std::max(ecartMax, plateforme.EcartMax);
            plateforme.EcartMax = std::chrono::microseconds(0);
            QElapsedTimer duree;
            duree.start();
            fenetre.Relayer([&] { GlisserPiece(jeu, origine, arrivee); });
            // The expert answers later, through the event loop.
            static_cast<void>(QTest::qWaitFor(
                [&] { return jeu.TourJoueur || jeu.NumeroPartie != numero; }, 8000));
            // A capture that does not take the most is refused at the expert level: the
            // game says which piece goes on.
            if (expert) rafle = jeu.RaflePion != 0 ? jeu.RaflePion : jeu.RafleDame;
            tempsOrdi += static_cast<double>(duree.nsecsElapsed()) / 1e6;
            ecartMax = std::max(ecartMax, plateforme.EcartMax);
            ++coups;
            tours += jeu.MainPassee;
            // The player looks at the board before the next move: the window paints.
            QCoreApplication::processEvents();
            if (vue && jeu.TasJoueur >= 4 && jeu.TasOrdi >= 4) {
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QString::fromLocal8Bit(vue->c_str()));
                vue.reset();
            }
        }
        if (jeu.NumeroPartie == numero) jeu.DebutPartie();
        QTest::qWait(10);
    }
    std::cout << "Premier damier dessiné : " << premierDessin << " ms après la création\n"
              << "Parties : " << parties << ", coups du joueur : " << coups
              << ", questions : " << boites << '\n'
              << "Tour du joueur et réponse de l'ordinateur (moyenne) : " << tempsOrdi / tours
              << " ms\n"
              << "Plus longue attente de la boucle d'événements : "
              << std::chrono::duration<double, std::milli>(ecartMax).count() << " ms\n"
              << "Plus long retard d'un tic de 1 ms : " << static_cast<double>(retardMax) / 1e6
              << " ms\n"
              << "Plus long écart entre deux tics pendant que l'expert pense : "
              << static_cast<double>(ecartPensee) / 1e6
              << " ms (dont au travail : " << static_cast<double>(travailPensee) / 1e6
              << " ms ; l'événement le plus long : "
              << static_cast<double>(application.PlusLong) / 1e6 << " ms, "
              << application.QuoiPlusLong << ")\n"
              << "Mémoire résidente après " << parties
              << " parties : " << static_cast<double>(MemoireResidenteKo()) / 1024.0 << " Mo\n";
    QSettings(QStringLiteral("Brenvik"), QStringLiteral("Quadrelle v.2")).clear();
    return 0;
}
