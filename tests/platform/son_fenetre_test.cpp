#include "game/input/souris.h"
#include "platform/fenetre_qt.h"
#include "platform/qt/ressources.h"
#include "support/application_gui.h"
#include "support/coups_legaux.h"
#include "support/fichiers_son.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <SDL_mixer.h>

#include <functional>
#include <optional>

namespace {

using SonFenetre = FenetreTest;

// The window's players, made once its board is on the screen.
PlateformeQt& Sons(FenetreJeu& fenetre) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.Plateforme().MediaPlayer1.has_value(); }));
    return fenetre.Plateforme();
}

std::string DansLesDonnees(const char* fichier) {
    return (QCoreApplication::applicationDirPath() + "/sons/" + fichier).toStdString();
}

// Each event of the game makes the window's sound player play its effect, read from the
// data folder next to the program, whatever the folder the game was started from.
TEST_F(SonFenetre, ChaqueEvenementJoueSonEffetDuDossierDesDonnees) {
    QTemporaryDir ailleurs;
    for (const char* leurre : {"Ping.wav", "Dame.wav", "Note.wav", "Coucou.wav"})
        EcrireWav(ailleurs.filePath(leurre).toStdString(), 3000);
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ailleurs.path()));

    TFeuilleDamier& j = jeu();
    struct Cas {
        const char* evenement;
        std::function<void()> provoquer;
        const char* effet; // nullptr: silence
    } cas[] = {
        {"a piece put down",
         [&] {
             j.Plateau[45] = Vide;
             j.PoserCase(PionJoueur, 45);
         },
         "Ping.wav"},
        {"the player's man crowned",
         [&] {
             j.Plateau[5] = PionJoueur;
             j.PoserCase(DameJoueur, 5);
         },
         "Dame.wav"},
        {"the computer's man crowned",
         [&] {
             j.Plateau[94] = PionOrdi;
             j.PoserCase(DameOrdi, 94);
         },
         "Dame.wav"},
        {"a square emptied", [&] { j.PoserCase(Vide, 45); }, nullptr},
        {"the computer's search",
         [&] {
             j.Simulation = true;
             j.PoserCase(PionOrdi, 45);
             j.Simulation = false;
         },
         nullptr},
        {"the end of a game",
         [&] {
             Repondeur oui({"&Oui"});
             j.FinDePartie(true);
         },
         "Note.wav"},
        {"the unsaved-game question",
         [&] {
             Repondeur non({"&Non"});
             j.PartieModifiee = true;
             j.ConfirmerSansSauvegarde();
         },
         "Coucou.wav"},
        {"the capture reminder",
         [&] {
             Repondeur ok({"OK"});
             j.RappelPrise();
         },
         "Coucou.wav"},
    };
    TWAVPlayer& effets = *Sons(*fenetre).WAVPlayer1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.evenement);
        Mix_HaltChannel(CanalEffets);
        c.provoquer();
        EXPECT_EQ(effets.EnCours(), c.effet ? DansLesDonnees(c.effet) : "");
    }
    QDir::setCurrent(avant);
}

TEST_F(SonFenetre, LaMusiqueCocheeAuDemarrageJoueSArreteEtReprend) {
    fenetre.reset();
    QSettings(QStringLiteral("Brenvik"), QStringLiteral("Quadrelle v.2"))
        .setValue("Musique", "true");
    fenetre = std::make_unique<FenetreJeu>();
    fenetre->show();
    TMediaPlayer& musique = *Sons(*fenetre).MediaPlayer1;
    // The timer's first tick once the piece is open, about a second after the start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return musique.Mode() == mpPlaying; }, 10000));

    fenetre->Action(jeu().MenuMusique)->trigger();
    EXPECT_EQ(musique.Mode(), mpStopped) << "unchecking stops at once";
    QTest::qWait(1500);
    EXPECT_EQ(musique.Mode(), mpStopped) << "and the timer leaves it stopped";

    fenetre->Action(jeu().MenuMusique)->trigger();
    EXPECT_EQ(musique.Mode(), mpPlaying);
    EXPECT_EQ(fenetre->PanneauHint()->text(), QString());
}

// The piece played to its end stands stopped until the next tick starts it again.
TEST_F(SonFenetre, UnePieceFinieRepartAuTicSuivant) {
    QTemporaryDir dossier;
    TMediaPlayer& musique = *Sons(*fenetre).MediaPlayer1;
    musique.FileName = dossier.filePath("courte.mid").toStdString();
    EcrireMidi(musique.FileName);
    musique.Open();
    fenetre->Action(jeu().MenuMusique)->trigger();
    ASSERT_EQ(musique.Mode(), mpPlaying);
    ASSERT_TRUE(QTest::qWaitFor([&] { return musique.Mode() == mpStopped; }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return musique.Mode() == mpPlaying; }, 3000));
}

// A whole game, level 1 at the fast speed, played in a window made with these settings of
// the audio: no device at all, or a device but no soundfont. The game is silent where it
// must be and goes to its end.
TEST_F(SonFenetre, UnePartieEntiereSansSortieAudioOuSansSonotheque) {
    struct Cas {
        const char* quoi;
        const char* pilote;
        bool sansSonotheque;
        bool effets;
    } cas[] = {
        {"no audio device", "aucun", false, false},
        {"no soundfont", "dummy", true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        fenetre.reset();
        VariableTemporaire pilote("SDL_AUDIODRIVER", c.pilote);
        std::optional<SansSonotheque> sansSonotheque;
        if (c.sansSonotheque) sansSonotheque.emplace();
        fenetre = std::make_unique<FenetreJeu>();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return jeu().TourJoueur; }));
        EXPECT_EQ(static_cast<bool>(Sons(*fenetre).WAVPlayer1->WAVCapable), c.effets);

        fenetre->Action(jeu().MenuMusique)->trigger();
        Repondeur rejouer({"&Oui"});
        const std::uint32_t partie = jeu().NumeroPartie;
        std::uint32_t hasard = 7;
        int coups = 0, rafle = 0;
        while (jeu().NumeroPartie == partie && coups < 300) {
            // A computer left without a move: the watchdog ends the game within six seconds.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return jeu().TourJoueur || jeu().NumeroPartie != partie; }, 8000));
            if (jeu().NumeroPartie != partie) break;
            const auto legaux = CoupsLegaux(jeu().Plateau, rafle);
            hasard = hasard * 1103515245u + 12345u;
            const auto [origine, arrivee] = legaux[(hasard >> 16) % legaux.size()];
            rafle = JouerCoup(jeu().Plateau, {origine, arrivee}).rafle;
            ASSERT_EQ(GlisserPiece(jeu(), origine, arrivee), Glisse::Jouee);
            ++coups;
        }
        EXPECT_NE(jeu().NumeroPartie, partie) << "the game has ended and a new one begun";
        ASSERT_FALSE(rejouer.vues.empty());
        EXPECT_TRUE(rejouer.vues[0].texte.endsWith("Voulez vous rejouer ?"));
    }
}

} // namespace
