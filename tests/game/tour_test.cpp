/*
 * Drives whole games through jeu, from the start of a game to the closing of its window, and
 * checks who has the move, which questions come up and what gets reset. plateforme plays the user
 * and the screen: a test queues answers in reponses, calls a menu handler, a turn method or the
 * timer, then reads back the recorded boxes, sounds and repaints. Answers are used in the order
 * the questions come. The records pile up within a test, so one that looks at a later step alone
 * clears them first.
 */
#include "support/jeu_test.h"

#include <functional>
#include <stdexcept>

namespace {

using Tour = JeuTest;

// The box texts are compared whole, accents and line breaks included, so a change of wording in
// the game has to be made here as well.
const std::string TexteGagne = "Vous avez gagné !!!\nVoulez vous rejouer ?";
const std::string TextePerdu = "Vous avez perdu :-(\nVoulez vous rejouer ?";
const std::string TexteNonSauvee =
    "La partie en cours n'a pas été sauvegardée.\n\nVoulez-vous continuer sans sauvegarder ?";

TEST_F(Tour, LaPremierePartieDonneLaMainAuJoueurSansQuestion) {
    EXPECT_EQ(jeu.PanelMessage.Caption, "Chargement en cours...");
    jeu.DebutPartie();
    EXPECT_TRUE(plateforme.boites.empty());
    EXPECT_TRUE(jeu.TourJoueur);
    EXPECT_EQ(jeu.PanelMessage.Caption, "C'est à vous de jouer...");
    EXPECT_EQ(jeu.PanelNiveau.Caption, "Difficulté = niveau 1");
    EXPECT_EQ(jeu.Caption, "Quadrelle");
    EXPECT_EQ(jeu.NbPrises, 0);
    EXPECT_FALSE(jeu.PartieModifiee);
    EXPECT_TRUE(jeu.ImageDessin.Enabled);
    EXPECT_FALSE(jeu.ProgressBar1.Visible);
    EXPECT_FALSE(jeu.MenuSauvegarder.Enabled);
    EXPECT_FALSE(jeu.MenuRevoir.Enabled);
    EXPECT_EQ(plateforme.casesDessinees, std::vector<int>{255});
    EXPECT_EQ(plateforme.repeints, 1);
}

// The level is read from the checked item when a game starts, so each pass checks its item before
// DebutPartie. Pointers to members let one loop walk the three items of the same form.
TEST_F(Tour, LeNiveauVientDeLArticleCoche) {
    const std::pair<TMenuItem TFeuilleDamier::*, int> cas[] = {
        {&TFeuilleDamier::Menuniveau1, 1},
        {&TFeuilleDamier::Menuniveau2, 2},
        {&TFeuilleDamier::Menuniveau3, 3},
    };
    for (auto [article, niveau] : cas) {
        jeu.Cocher(jeu.*article);
        jeu.DebutPartie();
        EXPECT_EQ(jeu.Niveau, niveau);
        EXPECT_EQ(jeu.PanelNiveau.Caption, "Difficulté = niveau " + std::to_string(niveau));
    }
    // The loop ends with level 3 checked, so these two show that checking one item unchecks the
    // others.
    EXPECT_FALSE(jeu.Menuniveau1.Checked);
    EXPECT_FALSE(jeu.Menuniveau2.Checked);
}

// The steps build on each other: the computer's opening move in the second one sets
// PartieModifiee, and that flag brings up the warning in the third.
TEST_F(Tour, LaQuestionDeCouleur) {
    jeu.DebutPartie();
    plateforme.reponses = {Reponse::Oui};
    jeu.MenuNouveauClick(&jeu.MenuNouveau);
    EXPECT_FALSE(jeu.CouleurInverse);
    EXPECT_TRUE(jeu.TourJoueur);
    ASSERT_EQ(TextesBoites(), std::vector<std::string>{"Voulez-vous jouer avec les blancs ?"});
    EXPECT_EQ(plateforme.boites[0].titre, "Confirmation");
    EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Note"});

    // Black: the computer moves at once, so the game counts as unsaved.
    plateforme.reponses = {Reponse::Non};
    // The game just begun has no move in it and is not unsaved, so the single queued answer goes
    // to the colour question.
    jeu.MenuNouveauClick(&jeu.MenuNouveau);
    EXPECT_TRUE(jeu.CouleurInverse);
    EXPECT_TRUE(jeu.MenuRevoir.Enabled);
    // PlateauAvant holds the position before the computer's move, so a difference between the two
    // boards proves that it has played.
    EXPECT_NE(jeu.Plateau, jeu.PlateauAvant);
    EXPECT_TRUE(jeu.TourJoueur);
    EXPECT_TRUE(jeu.PartieModifiee);

    // A second new game asks first whether to drop the unsaved one; "Non" keeps it.
    plateforme.boites.clear();
    plateforme.sons.clear();
    plateforme.reponses = {Reponse::Non};
    // A reset adds one to NumeroPartie, so an unchanged number shows that the refusal came before
    // anything was wiped.
    const auto numero = jeu.NumeroPartie;
    jeu.MenuNouveauClick(&jeu.MenuNouveau);
    ASSERT_EQ(TextesBoites(), std::vector<std::string>{TexteNonSauvee});
    EXPECT_EQ(plateforme.boites[0].titre, "Avertissement");
    EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Coucou"});
    EXPECT_EQ(jeu.NumeroPartie, numero);
    EXPECT_TRUE(jeu.PartieModifiee);

    // "Oui" drops it and asks the colour.
    plateforme.boites.clear();
    // The first answer drops the unsaved game, the second takes the white pieces; without the
    // second the colour question would have no answer queued.
    plateforme.reponses = {Reponse::Oui, Reponse::Oui};
    jeu.MenuNouveauClick(&jeu.MenuNouveau);
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{TexteNonSauvee, "Voulez-vous jouer avec les blancs ?"}));
    EXPECT_FALSE(jeu.CouleurInverse);
    EXPECT_FALSE(jeu.PartieModifiee);
}

TEST_F(Tour, LesArticlesDeNiveau) {
    jeu.DebutPartie();
    jeu.Menuniveau1Click(&jeu.Menuniveau1); // already checked: nothing at all
    EXPECT_TRUE(plateforme.boites.empty());

    // Set by hand, because no move has been played and the warning would not appear otherwise.
    jeu.PartieModifiee = true;
    plateforme.reponses = {Reponse::Non};
    // One handler serves the level items and tells them apart by its argument: here it is level 3
    // that is clicked. A refusal has to leave both the check mark and Niveau on level 1.
    jeu.Menuniveau1Click(&jeu.Menuniveau3);
    EXPECT_TRUE(jeu.Menuniveau1.Checked);
    EXPECT_FALSE(jeu.Menuniveau3.Checked);
    EXPECT_EQ(jeu.Niveau, 1);

    plateforme.reponses = {Reponse::Oui, Reponse::Oui};
    jeu.Menuniveau1Click(&jeu.Menuniveau3);
    EXPECT_TRUE(jeu.Menuniveau3.Checked);
    EXPECT_FALSE(jeu.Menuniveau1.Checked);
    EXPECT_EQ(jeu.Niveau, 3);
}

// Tries both sides of the limit: with 19 pieces in the pile the player still gets the turn, with
// 20 the game is lost and the replay question opens.
TEST_F(Tour, PerteQuandLeTasDuJoueurEstComplet) {
    for (int tas : {19, 20}) {
        jeu.DebutPartie();
        plateforme.boites.clear();
        plateforme.sons.clear();
        // Cleared so that finding it true afterwards proves that DebutTourJoueur handed over the
        // move.
        jeu.TourJoueur = false;
        jeu.TasJoueur = static_cast<std::uint8_t>(tas);
        plateforme.reponses = {Reponse::Oui};
        jeu.DebutTourJoueur();
        if (tas == 19) {
            EXPECT_TRUE(plateforme.boites.empty());
            EXPECT_TRUE(jeu.TourJoueur);
        } else {
            EXPECT_EQ(TextesBoites(), std::vector<std::string>{TextePerdu});
            EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Note"});
            EXPECT_EQ(jeu.TasJoueur, 0); // "Oui": a new game
        }
    }
}

// Each crowning takes one piece from the computer's pile to put on top of the man. Two men are
// crowned per pass, so 5 falls to 3, while a pile of 1 gives its piece to the first and stays at 0
// for the second.
TEST_F(Tour, LesPionsDeLOrdinateurSurLaLigne9SontCouronnes) {
    struct Cas {
        std::uint8_t tasAvant, tasApres;
    } cas[] = {
        {5, 3}, {1, 0}, {0, 0}, // an empty pile has no piece to give: the count stays at 0
    };
    for (const Cas& c : cas) {
        // The sounds and repaints are counted per pass, so both records start again from nothing.
        plateforme.sons.clear();
        plateforme.repeints = 0;
        // The row is the tens digit: 90, 92 and 94 are all on row 9, but 92 holds the player's man
        // and must stay a man. The one on 56 is the player's too.
        Placer({{90, PionOrdi}, {94, PionOrdi}, {92, PionJoueur}, {56, PionJoueur}});
        jeu.TasOrdi = c.tasAvant;
        jeu.PanelMessage.Caption = "Veuillez patienter...";
        jeu.DebutTourJoueur();
        EXPECT_EQ(jeu.Plateau[90], DameOrdi);
        EXPECT_EQ(jeu.Plateau[94], DameOrdi);
        EXPECT_EQ(jeu.Plateau[92], PionJoueur);
        EXPECT_EQ(jeu.TasOrdi, c.tasApres);
        EXPECT_EQ(plateforme.sons, (std::vector<std::string>{"Dame", "Dame"}));
        EXPECT_EQ(plateforme.repeints, 2);
        EXPECT_TRUE(jeu.TourJoueur);
    }
}

// Everything that the start of the turn must put back is first set the other way, so no check can
// pass on a value that was already right.
TEST_F(Tour, LeDebutDuTourJoueurCompteSesPrisesObligatoires) {
    Placer({{56, DameJoueur}, {45, PionOrdi}});
    jeu.DameEnMain = true;
    jeu.CurseurEcran = Curseur::Sablier;
    jeu.ProgressBar1.Visible = true;
    jeu.Shape1.Visible = true;
    jeu.ImagePionB.Visible = true;
    jeu.DebutTourJoueur();
    EXPECT_FALSE(jeu.DameEnMain);
    // There is a single capture here, 56 over 45, so NbPrises tells whether a capture is due and
    // not how many different ones there are.
    EXPECT_EQ(jeu.NbPrises, 2); // the king is found by both passes
    EXPECT_EQ(jeu.CurseurEcran, Curseur::Defaut);
    EXPECT_FALSE(jeu.ProgressBar1.Visible);
    EXPECT_FALSE(jeu.Shape1.Visible);
    EXPECT_FALSE(jeu.ImagePionB.Visible);
}

// While the computer has the move, each tick adds one to the counter. Five ticks from 0 stay
// silent, and the sixth declares the player the winner.
TEST_F(Tour, LeGardienDeLaMinuterie) {
    jeu.DebutPartie();
    jeu.TourJoueur = false;
    jeu.CompteurMinuterie = 0;
    for (int tic = 1; tic <= 5; ++tic) jeu.Minuterie1Timer();
    EXPECT_TRUE(plateforme.boites.empty());
    plateforme.reponses = {Reponse::Oui};
    jeu.Minuterie1Timer();
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{TexteGagne});
    EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Note"});
    EXPECT_TRUE(jeu.TourJoueur); // a new game has begun
}

TEST_F(Tour, LeGardienNeCompteRienPendantUneQuestion) {
    // "Nouveau jeu..." handled in the middle of the computer's move: its question stays open
    // for ten seconds, then the player keeps the game.
    jeu.DebutPartie();
    jeu.TourJoueur = false;
    jeu.PartieModifiee = true;
    // From 2, three more ticks reach 5 and stay silent, and the next one gives the win. Had the
    // ten ticks under the open box counted, the limit would have been passed long before.
    jeu.CompteurMinuterie = 2;
    plateforme.pendantUneBoite = [this] {
        plateforme.pendantUneBoite = nullptr;
        for (int tic = 1; tic <= 10; ++tic) jeu.Minuterie1Timer();
    };
    plateforme.reponses = {Reponse::Non};
    jeu.MenuNouveauClick(&jeu.MenuNouveau);
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{TexteNonSauvee});
    // The question is closed and the count resumes where it stood, neither advanced nor started
    // again.
    EXPECT_EQ(jeu.CompteurMinuterie, 2);
    for (int tic = 1; tic <= 3; ++tic) jeu.Minuterie1Timer();
    EXPECT_EQ(plateforme.boites.size(), 1u);
    plateforme.reponses = {Reponse::Oui};
    jeu.Minuterie1Timer();
    EXPECT_EQ(TextesBoites(), (std::vector<std::string>{TexteNonSauvee, TexteGagne}));
}

// Every modal window opened in the middle of the computer's move holds that move up, and
// the watchdog with it: ten seconds spent in any of them give the player no false win.
TEST_F(Tour, LeGardienNeCompteRienPendantUneFenetreModale) {
    // Each entry opens its window by a different route, since each route has to announce the
    // window to the watchdog by itself.
    const std::pair<const char*, std::function<void()>> fenetres[] = {
        {"la boîte A propos", [this] { jeu.Cliquer(jeu.MenuAPropos); }},
        {"un dialogue de fichier",
         [this] {
             TDialogueFichier dialogue;
             jeu.ChoisirFichier(dialogue);
         }},
        {"une boîte de message",
         [this] { jeu.Demander(TypeBoite::Information, "?", Boutons::OK); }},
    };
    for (const auto& [nom, ouvrir] : fenetres) {
        SCOPED_TRACE(nom);
        jeu.DebutPartie();
        jeu.TourJoueur = false;
        jeu.CompteurMinuterie = 2;
        // The ticks run while the window is still open, as those of a real timer would under a
        // modal loop.
        plateforme.pendantUneBoite = [this] {
            plateforme.pendantUneBoite = nullptr;
            for (int tic = 1; tic <= 10; ++tic) jeu.Minuterie1Timer();
        };
        ouvrir();
        EXPECT_EQ(jeu.CompteurMinuterie, 2);
        EXPECT_FALSE(jeu.TourJoueur) << "the computer's move is still to finish";
        // The boxes of earlier passes are still in the list, so the check looks for the winning
        // text instead of comparing the whole list.
        for (const std::string& texte : TextesBoites()) EXPECT_NE(texte, TexteGagne);
    }
}

// A box or a dialog that fails by an exception is closed all the same: the watchdog counts
// again once it is gone.
TEST_F(Tour, UneBoiteQuiEchoueNeBloquePasLeGardien) {
    jeu.DebutPartie();
    jeu.TourJoueur = false;
    // This hook stays in place, so both the message box and the file dialog fail while they are
    // open.
    plateforme.pendantUneBoite = [] { throw std::runtime_error("la fenêtre a disparu"); };
    TDialogueFichier dialogue;
    EXPECT_THROW(jeu.Demander(TypeBoite::Information, "?", Boutons::OK), std::runtime_error);
    EXPECT_THROW(jeu.ChoisirFichier(dialogue), std::runtime_error);
    plateforme.pendantUneBoite = nullptr;
    // The count of open windows has to come back to 0 on the exception path too. If it stayed
    // above, ticks would be ignored from then on.
    EXPECT_EQ(jeu.BoitesOuvertes, 0);
    // The behaviour is checked as well as the counter: one tick takes 2 to 3.
    jeu.CompteurMinuterie = 2;
    jeu.Minuterie1Timer();
    EXPECT_EQ(jeu.CompteurMinuterie, 3);
}

TEST_F(Tour, PendantLeTourDuJoueurLeCompteurTourneSansEffet) {
    jeu.DebutPartie();
    for (int tic = 1; tic <= 300; ++tic) jeu.Minuterie1Timer();
    EXPECT_TRUE(plateforme.boites.empty());
    // The counter wraps at 256, so 300 ticks leave 44. It passes the watchdog's limit on the way,
    // and no box may open because the player has the move.
    EXPECT_EQ(jeu.CompteurMinuterie, 300 % 256);
}

// A tick starts the music only if its menu item is checked, it is not already playing and the
// timer is enabled. Each step changes one of these conditions.
TEST_F(Tour, LaMinuterieRelanceLaMusiqueCochee) {
    jeu.DebutPartie();
    jeu.Minuterie1Timer();
    EXPECT_EQ(plateforme.demarragesMusique, 0);
    jeu.MenuMusique.Checked = true;
    jeu.Minuterie1Timer();
    jeu.Minuterie1Timer(); // still playing: not started again
    EXPECT_EQ(plateforme.demarragesMusique, 1);
    jeu.Minuterie1.Enabled = false;
    // The item is still checked and the music has stopped, so the disabled timer is the only thing
    // left to prevent a new start.
    plateforme.musique = EtatMusique::Arretee;
    jeu.Minuterie1Timer();
    EXPECT_EQ(plateforme.demarragesMusique, 1);
}

// Replaying goes straight to a new game: one answer is enough because neither the colour nor the
// unsaved game is asked about.
TEST_F(Tour, RejouerGardeLaCouleur) {
    jeu.CouleurInverse = true;
    jeu.DebutPartie();
    plateforme.reponses = {Reponse::Oui};
    jeu.FinDePartie(true);
    EXPECT_TRUE(jeu.CouleurInverse);
    EXPECT_TRUE(jeu.MenuRevoir.Enabled); // the computer opened again
    EXPECT_TRUE(jeu.PartieModifiee);
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{TexteGagne});
}

TEST_F(Tour, NePasRejouerPuisNePasQuitterCommenceUnePartie) {
    jeu.DebutPartie();
    jeu.PartieModifiee = true;
    const auto numero = jeu.NumeroPartie;
    // The first "Non" refuses another game, the second refuses to quit. The window stays open, so
    // a fresh game has to begin instead of leaving a finished one on the board.
    plateforme.reponses = {Reponse::Non, Reponse::Non};
    jeu.FinDePartie(false);
    // The end of the game already dropped it: no unsaved-game question on closing.
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{TextePerdu, "Voulez vous quitter le QUADRELLE ?"}));
    EXPECT_FALSE(plateforme.fenetreFermee);
    EXPECT_GT(jeu.NumeroPartie, numero);
    EXPECT_TRUE(jeu.TourJoueur);
    EXPECT_TRUE(jeu.Minuterie1.Enabled);
}

TEST_F(Tour, NePasRejouerPuisQuitterFermeLaFenetre) {
    jeu.DebutPartie();
    plateforme.reponses = {Reponse::Non, Reponse::Oui};
    jeu.FinDePartie(true);
    EXPECT_TRUE(plateforme.fenetreFermee);
    EXPECT_TRUE(jeu.Fermee);
    jeu.Minuterie1Timer(); // a tick left in the queue of a closed window does nothing
    // The two boxes are the end of the game and the question about quitting; the late tick added
    // none.
    EXPECT_EQ(plateforme.boites.size(), 2u);
}

TEST_F(Tour, QuitterAvecUnePartieNonSauvee) {
    jeu.DebutPartie();
    jeu.PartieModifiee = true;
    plateforme.reponses = {Reponse::Non};
    jeu.MenuQuitterClick();
    EXPECT_EQ(TextesBoites(), std::vector<std::string>{TexteNonSauvee});
    EXPECT_FALSE(plateforme.fenetreFermee);
    // Giving up on quitting must leave the game marked unsaved, or the next attempt would close it
    // without a warning.
    EXPECT_TRUE(jeu.PartieModifiee);

    plateforme.boites.clear();
    // Closing the window has to stop the music, so it is playing before the second attempt.
    jeu.MenuMusique.Checked = true;
    plateforme.musique = EtatMusique::EnCours;
    plateforme.reponses = {Reponse::Oui, Reponse::Oui};
    jeu.MenuQuitterClick();
    EXPECT_EQ(TextesBoites(),
              (std::vector<std::string>{TexteNonSauvee, "Voulez vous quitter le QUADRELLE ?"}));
    EXPECT_TRUE(plateforme.fenetreFermee);
    EXPECT_EQ(plateforme.musique, EtatMusique::Arretee);
}

TEST_F(Tour, LeNomDeFichierOuvreLaSauvegardeJusquALaPartieSuivante) {
    jeu.DebutPartie();
    jeu.NomFichier = "/tmp/Partie1.dam";
    jeu.Caption = "Quadrelle [Partie1.dam]";
    // The save item is brought up to date at the start of the player's turn, so setting NomFichier
    // alone is not enough.
    jeu.DebutTourJoueur();
    EXPECT_TRUE(jeu.MenuSauvegarder.Enabled);
    plateforme.reponses = {Reponse::Oui};
    jeu.MenuNouveauClick(&jeu.MenuNouveau);
    EXPECT_TRUE(jeu.NomFichier.empty());
    EXPECT_FALSE(jeu.MenuSauvegarder.Enabled);
    EXPECT_EQ(jeu.Caption, "Quadrelle");
}

// Each field gets a value that a reset must change, so one that was forgotten shows up at once.
TEST_F(Tour, LaReinitialisationRemetLeJeuAZero) {
    jeu.DebutPartie();
    jeu.TasJoueur = 4;
    jeu.TasOrdi = 6;
    jeu.RaflePion = 45;
    jeu.RafleDame = 56;
    jeu.MenuRevoir.Caption = "&Retour au jeu";
    jeu.MenuRevoir.Enabled = true;
    jeu.MenuOuvrir.Enabled = false;
    jeu.Minuterie1.Enabled = false;
    jeu.ImageDanger.Picture = TLampe::RougeBrille;
    jeu.DerniereAide = 56;
    const auto numero = jeu.NumeroPartie;
    jeu.ReinitialiserPartie();
    EXPECT_EQ(jeu.NumeroPartie, numero + 1);
    EXPECT_EQ(jeu.TasJoueur, 0);
    EXPECT_EQ(jeu.TasOrdi, 0);
    EXPECT_EQ(jeu.RaflePion, 0);
    EXPECT_EQ(jeu.RafleDame, 0);
    EXPECT_EQ(jeu.MenuRevoir.Caption, "&Revoir position des pions avant jeu de l'adversaire");
    EXPECT_FALSE(jeu.MenuRevoir.Enabled);
    EXPECT_TRUE(jeu.MenuOuvrir.Enabled);
    EXPECT_TRUE(jeu.Minuterie1.Enabled);
    EXPECT_EQ(jeu.ImageDanger.Picture, TLampe::Rouge);
    EXPECT_EQ(jeu.DerniereAide, 0);
    // The reset gives the move to nobody; DebutPartie does that afterwards.
    EXPECT_FALSE(jeu.TourJoueur);
    for (int carre = 0; carre < NbCases; ++carre) {
        EXPECT_EQ(jeu.PlateauAvant[carre], HorsJeu);
        // Playable squares are those whose row and column add up to an odd number: 63 gives 9 and
        // is emptied, 64 gives 10 and is out of play. The reset puts no piece down.
        EXPECT_EQ(jeu.Plateau[carre], (carre % 10 + carre / 10) % 2 ? Vide : HorsJeu);
    }
}

TEST_F(Tour, LaPompeNAppelleLaFenetreQuAIntervalles) {
    jeu.AppelsEntrePompes = 256;
    jeu.IntervallePompe = std::chrono::microseconds(0);
    for (int appel = 0; appel < 1000; ++appel) jeu.PomperMessages();
    // With no minimum interval, the window is called at calls 256, 512 and 768, which makes three
    // times in 1000.
    EXPECT_EQ(plateforme.pompes, 3);
    // A thousand more calls pass the call threshold again, so it is the interval of an hour that
    // holds the pump back.
    jeu.IntervallePompe = std::chrono::hours(1);
    for (int appel = 0; appel < 1000; ++appel) jeu.PomperMessages();
    EXPECT_EQ(plateforme.pompes, 3);
}

} // namespace
