#include "platform/fenetre_qt.h"

#include "platform/qt/boites_qt.h"
#include "platform/qt/ecran.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>

namespace {

using Fenetre = FenetreTest;

// One expected menu line: the caption exactly as the action holds it, and the shortcut in the text
// form QKeySequence reads, empty for an item that has none.
struct ArticleAttendu {
    const char* caption; // "-" for a separator
    const char* raccourci;
};

// The menu bar as the player must see it, blanks, "&" and quotes included.
const std::vector<std::pair<const char*, std::vector<ArticleAttendu>>> BarreAttendue = {
    {"   &Fichier",
     {{"&Ouvrir...", "Ctrl+O"},
      {"Sauve&garder...", "Ctrl+G"},
      {"Sauvegarder sous...", ""},
      {"-", ""},
      {"&Importer une partie ou une position...", ""},
      {"&Coller une partie ou une position", "Ctrl+V"},
      {"&Exporter la partie (PDN)...", ""},
      {"Éditer une position", ""},
      {"-", ""},
      {"&Mes parties...", "Ctrl+J"},
      {"-", ""},
      {"&Quitter", "Ctrl+Q"}}},
    {"  &Jeu  ",
     {{"Nouveau jeu...", "F2"},
      {"-", ""},
      {"Niveau 1", "F9"},
      {"Niveau 2", "F10"},
      {"Niveau 3", "F11"},
      {"Niveau expert", "F12"},
      {"Force de l'expert", ""},
      {"-", ""},
      {"Annuler le coup", "Ctrl+Z"},
      {"Rétablir le coup", "Ctrl+Y"},
      {"-", ""},
      {"&Revoir position des pions avant jeu de l'adversaire", ""},
      {"-", ""},
      {"Conseil", "F5"},
      {"Proposer la nulle", ""},
      {"-", ""},
      {"Feuille de match", "Ctrl+F"},
      {"Coup précédent", "Left"},
      {"Coup suivant", "Right"},
      {"Reprendre d'ici", ""},
      {"-", ""},
      {"Analyse", "Ctrl+A"},
      {"Suspendre l'analyse", "F6"},
      {"Flèche du meilleur coup", ""},
      {"Analyser la partie", ""}}},
    {"   &Options   ",
     {{"Vitesse du jeu = lente", ""},
      {"Vitesse du jeu = moyenne", ""},
      {"Vitesse du jeu = rapide", ""},
      {"-", ""},
      {"Fond \"bois clair\"", ""},
      {"Fond \"bois foncé\"", ""},
      {"Fond \"liège\"", ""},
      {"Fond \"parchemin\"", ""},
      {"-", ""},
      {"Damier marbré", ""},
      {"Damier couleurs unies", ""},
      {"Contraste élevé", ""},
      {"-", ""},
      {"Numéro des cases", ""},
      {"Montrer les coups possibles", ""},
      {"-", ""},
      {"Pendule : aucune", ""},
      {"Pendule : 5 minutes", ""},
      {"Pendule : 10 minutes", ""},
      {"Pendule : 15 minutes", ""},
      {"Pendule : 3 minutes + 2 secondes par coup", ""},
      {"Autre cadence...", ""},
      {"-", ""},
      {"Musique", ""},
      {"-", ""},
      {"Langue = celle du système", ""},
      {"Langue = Français", ""},
      {"Langue = English", ""},
      {"-", ""},
      {"Limite de l'analyse", ""},
      {"Lignes de l'analyse", ""},
      {"Processeurs", ""}}},
    {"     ?     ", {{"Rubriques d'&aide", "F1"}, {"A &propos de...", ""}}},
};

TEST_F(Fenetre, LaBarreDeMenusMontreChaqueArticleDuJeu) {
    const QList<QAction*> menus = fenetre->BarreMenus()->actions();
    // The counts are asserted before indexing, here and for each menu: with one item missing, the
    // loop would run past the end of the actions.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(BarreAttendue.size()));
    for (std::size_t m = 0; m < BarreAttendue.size(); ++m) {
        const auto& [titre, articles] = BarreAttendue[m];
        EXPECT_EQ(menus[m]->text(), QString::fromUtf8(titre));
        const QList<QAction*> actions = menus[m]->menu()->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(articles.size())) << titre;
        for (std::size_t k = 0; k < articles.size(); ++k) {
            const QString caption = QString::fromUtf8(articles[k].caption);
            // A "-" must have become a real separator, not an item with that text; it has no
            // caption or shortcut to compare.
            if (caption == "-") {
                EXPECT_TRUE(actions[k]->isSeparator()) << titre << " " << k;
                continue;
            }
            EXPECT_EQ(actions[k]->text(), caption);
            // An empty text gives an empty key sequence, so this also proves that items listed
            // without a shortcut have none.
            EXPECT_EQ(actions[k]->shortcut(), QKeySequence::fromString(articles[k].raccourci))
                << articles[k].caption;
        }
    }
}

TEST_F(Fenetre, LesArticlesSuiventLeJeuEtLeurJumeauAussi) {
    // Fresh game: review, take-back and save disabled, level 1, fast, marbled board, no music.
    const auto etat = [&](const TMenuItem& item) { return fenetre->Action(item); };
    EXPECT_FALSE(etat(jeu().MenuSauvegarder)->isEnabled());
    EXPECT_FALSE(etat(jeu().MenuRevoir)->isEnabled());
    EXPECT_FALSE(etat(jeu().MenuAnnuler)->isEnabled());
    EXPECT_FALSE(etat(jeu().MenuRetablir)->isEnabled());
    EXPECT_TRUE(etat(jeu().Menuniveau1)->isChecked());
    EXPECT_TRUE(etat(jeu().Rapide1)->isChecked());
    EXPECT_TRUE(etat(jeu().MenuDamierMarbre)->isChecked());
    EXPECT_TRUE(etat(jeu().MenuTextureParchemin)->isChecked());
    EXPECT_FALSE(etat(jeu().MenuMusique)->isChecked());
    EXPECT_EQ(etat(jeu().MenuOuvrir)->statusTip(),
              QString("Vous pouvez reprendre une partie enregistrée"));
    EXPECT_FALSE(etat(jeu().MenuQuitter)->icon().isNull());

    // The pop-up menu holds the very actions of the menu bar, in its own order.
    const QList<QAction*> surgissant = fenetre->MenuSurgissant()->actions();
    // The expected order of the pop-up menu, with a null pointer where a separator stands.
    const std::vector<TMenuItem*> twins = {&jeu().MenuNouveau,
                                           nullptr,
                                           &jeu().MenuOuvrir,
                                           &jeu().MenuSauvegarder,
                                           &jeu().MenuSauvegardersous,
                                           nullptr,
                                           &jeu().MenuRevoir,
                                           nullptr,
                                           &jeu().MenuQuitter};
    ASSERT_EQ(surgissant.size(), static_cast<qsizetype>(twins.size()));
    for (std::size_t k = 0; k < twins.size(); ++k) {
        // The actions are compared by address, not by text: since both menus share one QAction, a
        // single update reaches both.
        if (twins[k] == nullptr) EXPECT_TRUE(surgissant[k]->isSeparator());
        else EXPECT_EQ(surgissant[k], fenetre->Action(*twins[k]));
    }

    // A change of the game shows in both menus at the next copy.
    jeu().MenuSauvegarder.Enabled = true;
    jeu().MenuRevoir.Caption = "&Retour au jeu";
    fenetre->Synchroniser();
    // Positions count the separators: in the pop-up menu 3 is the save item and 6 the review,
    // while in the "Jeu" menu the review is action 11.
    EXPECT_TRUE(surgissant[3]->isEnabled());
    EXPECT_EQ(surgissant[6]->text(), QString("&Retour au jeu"));
    EXPECT_EQ(fenetre->BarreMenus()->actions()[1]->menu()->actions()[11]->text(),
              QString("&Retour au jeu"));
}

// "Force de l'expert" opens the steps as radio items, one checked, the game's; a click
// chooses the step without a question.
TEST_F(Fenetre, LaForceDeLExpertEstUnSousMenuARadio) {
    QAction* article = fenetre->BarreMenus()->actions()[1]->menu()->actions()[6];
    ASSERT_NE(article->menu(), nullptr);
    const QList<QAction*> echelons = article->menu()->actions();
    ASSERT_EQ(echelons.size(), static_cast<qsizetype>(Expert::NbForces));
    EXPECT_EQ(echelons.front()->text(), QString("1 – Débutant"));
    for (int k = 0; k < Expert::NbForces; ++k) {
        EXPECT_TRUE(echelons[k]->isCheckable()) << k;
        EXPECT_EQ(echelons[k]->isChecked(), k == Expert::NbForces - 1) << k;
        EXPECT_EQ(echelons[k], fenetre->Action(jeu().MenuForces[static_cast<std::size_t>(k)]));
    }
    echelons[2]->trigger();
    QApplication::processEvents();
    fenetre->Synchroniser();
    EXPECT_EQ(jeu().Moteur.Force, 3);
    EXPECT_TRUE(echelons[2]->isChecked());
    EXPECT_FALSE(echelons.back()->isChecked());
    EXPECT_EQ(jeu().Niveau, 1);
}

// F12: the expert level, named so in the status bar; white answered, the player begins.
TEST_F(Fenetre, F12ChoisitLeNiveauExpert) {
    Repondeur repondeur({"&Oui"});
    QTest::keyClick(fenetre.get(), Qt::Key_F12);
    fenetre->Synchroniser();
    EXPECT_EQ(jeu().Niveau, 4);
    EXPECT_TRUE(fenetre->Action(jeu().Menuniveau4)->isChecked());
    EXPECT_FALSE(fenetre->Action(jeu().Menuniveau3)->isChecked());
    EXPECT_EQ(fenetre->PanneauNiveau()->text(), QString("Expert : Moteur entier"));
}

// The level panel keeps its width at the classic levels; a longer step name widens it, and
// the text stays clear of both lamps, the red one following the right edge.
TEST_F(Fenetre, LeNomDeLEchelonTientEntreLesLampes) {
    QLabel* panneau = fenetre->PanneauNiveau();
    EXPECT_EQ(panneau->width(), 198);
    {
        Repondeur repondeur({"&Oui"});
        QTest::keyClick(fenetre.get(), Qt::Key_F12);
    }
    fenetre->Action(jeu().MenuForces[7])->trigger();
    fenetre->Synchroniser();
    EXPECT_EQ(panneau->text(), QString("Expert : Candidat maître"));
    const QList<QLabel*> lampes = panneau->findChildren<QLabel*>();
    ASSERT_EQ(lampes.size(), 2);
    const int texte = panneau->fontMetrics().horizontalAdvance(panneau->text());
    const int debut = (panneau->width() - texte) / 2;
    EXPECT_GE(debut, lampes[0]->geometry().right());
    EXPECT_LE(debut + texte, lampes[1]->geometry().left());
    EXPECT_EQ(panneau->width() - lampes[1]->x(), 198 - 163);
    EXPECT_EQ(fenetre->PanneauMessage()->x(), panneau->geometry().right() + 1);
}

TEST_F(Fenetre, LesCochesRestentCellesDuJeu) {
    // "Numéro des cases" toggles through the window as through the game.
    fenetre->Action(jeu().MenuNumeroCases)->trigger();
    EXPECT_TRUE(jeu().MenuNumeroCases.Checked);
    EXPECT_TRUE(fenetre->Action(jeu().MenuNumeroCases)->isChecked());

    // F11: level 3, and black answered to the colour question: the computer opens.
    Repondeur repondeur({"&Non"});
    QTest::keyClick(fenetre.get(), Qt::Key_F11);
    EXPECT_EQ(jeu().Niveau, 3);
    EXPECT_TRUE(jeu().CouleurInverse);
    EXPECT_TRUE(fenetre->Action(jeu().Menuniveau3)->isChecked());
    // Needed for what follows: the computer's opening move makes the game unsaved, and without
    // that F9 would have no warning to show.
    ASSERT_TRUE(jeu().PartieModifiee);

    // F9 with the game unsaved, kept with "Non": Qt ticks the item at once, the game does
    // not change level, and the tick goes back.
    Activer();
    Repondeur garde({"&Non"});
    QTest::keyClick(fenetre.get(), Qt::Key_F9);
    // One box and no more: after "Non" to the warning, the colour question is not asked.
    ASSERT_EQ(garde.vues.size(), 1u);
    EXPECT_EQ(garde.vues[0].titre, QString("Avertissement"));
    // Both sides are checked, since the game's own mark never moved while Qt's did and had to be
    // set back from it.
    EXPECT_TRUE(jeu().Menuniveau3.Checked);
    EXPECT_TRUE(fenetre->Action(jeu().Menuniveau3)->isChecked());
    EXPECT_FALSE(fenetre->Action(jeu().Menuniveau1)->isChecked());
}

TEST_F(Fenetre, LeGlisserDuPion61Au50EstJoueEtLOrdinateurRepond) {
    Glisser(61, 50);
    // No wait is needed here: the computer's answer is played while the mouse release is being
    // handled, so Glisser returns with the turn back at the player.
    EXPECT_EQ(jeu().Plateau[50], PionJoueur);
    EXPECT_EQ(jeu().Plateau[61], Vide);
    EXPECT_TRUE(jeu().TourJoueur);
    int ordiRangee4 = 0;
    // The computer's men start on rows 0 to 3, squares 0 to 39. Row 4 is squares 40 to 49 and
    // starts empty, so one man found there is one move made.
    for (int carre = 40; carre < 50; ++carre) ordiRangee4 += jeu().Plateau[carre] == PionOrdi;
    EXPECT_EQ(ordiRangee4, 1) << "the computer has answered with one man forward";
    EXPECT_EQ(fenetre->PanneauMessage()->text(), QString("C'est à vous de jouer..."));
    EXPECT_TRUE(fenetre->Action(jeu().MenuRevoir)->isEnabled());
    EXPECT_FALSE(fenetre->Progression()->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(fenetre->Piece(i)->isVisible());
}

TEST_F(Fenetre, UnPasQuandUnePriseEstDueAmeneLAvertissement) {
    jeu().ViderPlateaux();
    // The man on 61 can jump the one on 52 and land on 43, each step being 9 squares back in the
    // array (one row up, one column right). The man on 5 is out of its reach.
    jeu().Plateau[61] = PionJoueur;
    jeu().Plateau[52] = PionOrdi;
    jeu().Plateau[5] = PionOrdi;
    jeu().DessinerDamier(ToutLeDamier);
    // The squares were written straight into the array, so the board must be redrawn and the turn
    // begun again for the captures to be counted from this position.
    jeu().DebutTourJoueur();
    fenetre->Synchroniser();
    ASSERT_EQ(jeu().NbPrises, 1);

    Repondeur repondeur({"OK"});
    // The step to 50 goes to an empty square and is refused just because a jump is due. The man
    // must then be back on 61 with the turn still the player's.
    Glisser(61, 50);
    ASSERT_EQ(repondeur.vues.size(), 1u);
    const BoiteVue& vue = repondeur.vues[0];
    EXPECT_EQ(vue.titre, QString("Avertissement"));
    EXPECT_EQ(vue.icone, QMessageBox::Warning);
    EXPECT_EQ(vue.texte, QString("Vous êtes obligé(e) de sauter !\nRegardez bien le jeu..."));
    EXPECT_EQ(vue.boutons, QStringList{"OK"});
    EXPECT_EQ(jeu().Plateau[61], PionJoueur);
    EXPECT_EQ(jeu().Plateau[50], Vide);
    EXPECT_TRUE(jeu().TourJoueur);
}

// The slow animation waits in the event loop: the progress bar and the hourglass show, and
// a new game chosen in the middle of the computer's move takes over cleanly.
TEST_F(Fenetre, LaFenetreRestePretePendantLeCoupDeLOrdinateur) {
    fenetre->Action(jeu().Lente1)->trigger();
    ASSERT_EQ(jeu().Vitesse, 7);
    bool barreVue = false, sablierVu = false;
    // Armed before the drag because Glisser does not return until the computer's move is over; the
    // timer fires from the event loop that the slow animation keeps running.
    QTimer::singleShot(30, [&] {
        barreVue = fenetre->Progression()->isVisible();
        const QCursor* curseur = QGuiApplication::overrideCursor();
        sablierVu = curseur != nullptr && curseur->shape() == Qt::WaitCursor;
        fenetre->Action(jeu().MenuNouveau)->trigger();
    });
    // The first answer gives up the game in progress, the second takes white for the new one. The
    // Repondeur is made before Glisser, during which both boxes appear.
    Repondeur repondeur({"&Oui", "&Oui"});
    Glisser(61, 50);
    EXPECT_TRUE(barreVue);
    EXPECT_TRUE(sablierVu);
    ASSERT_EQ(repondeur.vues.size(), 2u);
    EXPECT_EQ(repondeur.vues[1].texte, QString("Voulez-vous jouer avec les blancs ?"));
    // The new game's starting position, untouched by the end of the old move.
    EXPECT_EQ(jeu().Plateau[61], PionJoueur);
    EXPECT_EQ(jeu().Plateau[50], Vide);
    // Twenty men on each side: a late step of the old move would have left a man missing, added or
    // displaced.
    int pions = 0;
    for (std::uint8_t code : jeu().Plateau) pions += code == PionOrdi || code == PionJoueur;
    EXPECT_EQ(pions, 40);
    EXPECT_TRUE(jeu().TourJoueur);
    // The pointer still rests where the drag began, on a man of the new game: the hover's
    // open hand, no longer the hourglass.
    const QCursor* curseur = QGuiApplication::overrideCursor();
    // Checked before it is read: overrideCursor is null when no override is set.
    ASSERT_NE(curseur, nullptr);
    EXPECT_EQ(curseur->shape(), Qt::OpenHandCursor);
}

TEST_F(Fenetre, LesBoitesOntLeurTitreLeurIconeEtLeursBoutons) {
    struct Cas {
        TypeBoite type;
        Boutons boutons;
        const char* titre;
        QMessageBox::Icon icone;
        QStringList attendus;
    };
    // The list covers the four types of box; the two that ask a question offer two buttons, and
    // the two that inform offer one.
    const Cas cas[] = {
        {TypeBoite::Confirmation,
         Boutons::OuiNon,
         "Confirmation",
         QMessageBox::Question,
         {"&Oui", "&Non"}},
        {TypeBoite::Avertissement,
         Boutons::OuiNon,
         "Avertissement",
         QMessageBox::Warning,
         {"&Oui", "&Non"}},
        {TypeBoite::Information, Boutons::OK, "Information", QMessageBox::Information, {"OK"}},
        {TypeBoite::Erreur, Boutons::OK, "Erreur", QMessageBox::Critical, {"OK"}},
    };
    for (const Cas& c : cas) {
        // The last button is the one pressed: "&Non" where there are two, "OK" where it stands
        // alone. The answer expected below follows from that.
        Repondeur repondeur({c.attendus.back()});
        const Reponse r = MontrerBoite(fenetre.get(), c.type, "Texte", c.boutons);
        ASSERT_EQ(repondeur.vues.size(), 1u) << c.titre;
        EXPECT_EQ(repondeur.vues[0].titre, QString(c.titre));
        EXPECT_EQ(repondeur.vues[0].icone, c.icone);
        EXPECT_EQ(repondeur.vues[0].boutons, c.attendus);
        EXPECT_EQ(r, c.boutons == Boutons::OK ? Reponse::OK : Reponse::Non);
    }
    // Escape answers "Non".
    Repondeur echap({Repondeur::Echap});
    EXPECT_EQ(MontrerBoite(fenetre.get(), TypeBoite::Confirmation, "?", Boutons::OuiNon),
              Reponse::Non);
}

TEST_F(Fenetre, LIndiceDeLArticleSousLaSourisVaDansLeVoletDesIndices) {
    // Sends the window the same status tip event as hovering over the item in an open menu.
    fenetre->Action(jeu().MenuNouveau)->showStatusText(fenetre.get());
    EXPECT_EQ(fenetre->PanneauHint()->text(), QString("Une nouvelle partie va commencer"));
    // Qt sends an empty tip when the pointer leaves an item, and the panel must then be cleared
    // rather than keep the last hint.
    QStatusTipEvent vide{QString()};
    QApplication::sendEvent(fenetre.get(), &vide);
    EXPECT_EQ(fenetre->PanneauHint()->text(), QString());
}

TEST_F(Fenetre, LaBoiteAProposSeFermeParSonOngletFermer) {
    QString titre;
    // The box is modal, so trigger() returns only after it closes. The timer is set first and
    // works on the box from inside its own event loop.
    QTimer::singleShot(20, [&] {
        QWidget* boite = QApplication::activeModalWidget();
        ASSERT_NE(boite, nullptr);
        titre = boite->windowTitle();
        auto* onglets = boite->findChild<QTabBar*>();
        ASSERT_NE(onglets, nullptr);
        EXPECT_EQ(onglets->tabText(0), QString("&A propos de..."));
        // Choosing the second tab is what closes the box; no button is pressed. If this failed to
        // close it, trigger() below would not return.
        onglets->setCurrentIndex(1);
    });
    fenetre->Action(jeu().MenuAPropos)->trigger();
    EXPECT_EQ(titre, QString("Boite à outils"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // With the box gone, the game's own cursor must be the pointing hand.
    EXPECT_EQ(jeu().CurseurEcran, Curseur::MainPointee);
}

// The objects of this tree that tell the screen reader they have the focus.
int Focalises(QAccessibleInterface* objet) {
    if (objet == nullptr) return 0;
    int n = objet->state().focused ? 1 : 0;
    for (int i = 0; i < objet->childCount(); ++i) n += Focalises(objet->child(i));
    return n;
}

// Closed by Escape, the box leaves the focus to the board alone; it is told as what it is.
TEST_F(Fenetre, LaBoiteAProposFermeeParEchapRendLeFocusAuDamier) {
    Activer();
    QWidget* boite = nullptr;
    QString nom;
    QTimer::singleShot(20, [&] {
        boite = QApplication::activeModalWidget();
        ASSERT_NE(boite, nullptr);
        QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(boite);
        nom = acces->text(QAccessible::Name);
        EXPECT_EQ(acces->role(), QAccessible::Dialog);
        QTest::keyClick(boite->focusWidget() != nullptr ? boite->focusWidget() : boite,
                        Qt::Key_Escape);
    });
    fenetre->Action(jeu().MenuAPropos)->trigger();
    EXPECT_EQ(nom, QString("À propos de Quadrelle"));
    ASSERT_NE(boite, nullptr);
    EXPECT_FALSE(boite->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return fenetre->Damier()->hasFocus(); }));
    EXPECT_EQ(Focalises(QAccessible::queryAccessibleInterface(boite)), 0);
    EXPECT_LE(Focalises(QAccessible::queryAccessibleInterface(fenetre.get())), 2)
        << "the board and its square with the keyboard's frame";
}

// A refusal wider than the hint panel is cut short there, and read whole in its tooltip.
TEST_F(Fenetre, UnRefusTropLongSeLitEnEntierDansSaBulle) {
    Activer();
    QLabel* panneau = fenetre->PanneauHint();
    QTest::keyClicks(fenetre->Damier(), "32-37");
    EXPECT_EQ(panneau->toolTip(), QString()) << "the move typed fits";
    QTest::keyClick(fenetre->Damier(), Qt::Key_Return);
    const QString refus("« 32-37 » n'est pas un coup permis dans cette position.");
    ASSERT_EQ(panneau->text(), refus);
    ASSERT_GT(panneau->fontMetrics().horizontalAdvance(refus), panneau->contentsRect().width());
    EXPECT_EQ(panneau->toolTip(), refus);
}

TEST_F(Fenetre, LAideSOuvreSurSonSommaire) {
    QTest::keyClick(fenetre.get(), Qt::Key_F1);
    // The help window is a descendant of the game's window, so its browser is found from there
    // without knowing the window itself.
    QTextBrowser* pages = fenetre->findChild<QTextBrowser*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->window()->isVisible());
    EXPECT_TRUE(pages->source().toLocalFile().endsWith("/aide/index.html"));
    EXPECT_TRUE(pages->toPlainText().contains("Sommaire"));
}

TEST_F(Fenetre, QuitterAvecOuiEcritLesReglagesEtFermeLaFenetre) {
    Repondeur repondeur({"&Non"});
    fenetre->close();
    ASSERT_EQ(repondeur.vues.size(), 1u);
    EXPECT_EQ(repondeur.vues[0].texte, QString("Voulez vous quitter le QUADRELLE ?"));
    // Gives a close that was merely put off the time to happen, so that the window still being
    // visible means something.
    QTest::qWait(20);
    EXPECT_TRUE(fenetre->isVisible()) << "\"Non\" keeps the window, with a new game";
    // The settings are written on a confirmed exit, so after "Non" there must be no trace of them.
    EXPECT_FALSE(QSettings("Brenvik", "Quadrelle v.2").contains("Niveau"));

    Repondeur oui({"&Oui"});
    fenetre->close();
    // The window goes away from the event loop, not necessarily before close() returns, and the
    // settings are read once it has gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetre->isVisible(); }));
    QSettings reglages("Brenvik", "Quadrelle v.2");
    // These are the values of a fresh game: level 1, parchment background, no music, fast play and
    // marbled board. The speed is stored as the game's number, 3 for fast where slow is 7.
    EXPECT_EQ(reglages.value("Niveau").toString(), QString("1"));
    EXPECT_EQ(reglages.value("Ecran").toString(), QString("Parchemin"));
    EXPECT_EQ(reglages.value("Musique").toString(), QString("false"));
    EXPECT_EQ(reglages.value("Vitesse").toString(), QString("3"));
    EXPECT_EQ(reglages.value("Damier").toString(), QString("Marbre"));
}

// Every window of the game fits in the screen's free area, frame included, whatever the
// screen's size and scale: a window asked larger than the screen is cut down to it, whether
// it can be resized or has a fixed size, and is placed inside it.
TEST_F(Fenetre, LesFenetresDuJeuTiennentDansLEcran) {
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool fixe : {false, true}) {
        SCOPED_TRACE(fixe ? "fixed size" : "resizable");
        QWidget fenetreTest(nullptr, Qt::Window);
        // A fixed size sets the minimum and the maximum together, so an ordinary resize could not
        // change it: the helper has to deal with this case as well.
        if (fixe) fenetreTest.setFixedSize(100, 100);
        // Larger than the free area in both directions, so width and height must both be cut down.
        AjusterALEcran(fenetreTest, libre.size() + QSize(300, 400));
        fenetreTest.show();
        EXPECT_TRUE(libre.contains(fenetreTest.frameGeometry())) << fenetreTest.frameGeometry().y();
    }

    QTest::keyClick(fenetre.get(), Qt::Key_F1);
    QTextBrowser* pages = fenetre->findChild<QTextBrowser*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(libre.contains(pages->window()->frameGeometry()));
    pages->window()->close();
    // Starts null, and a null rectangle is contained in nothing: if the timer finds no box to
    // measure, the last check fails instead of passing unnoticed.
    QRect boite;
    // The frame has to be measured while the box is open, and the box then closed from here,
    // because trigger() blocks until it is.
    QTimer::singleShot(20, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        ASSERT_NE(modale, nullptr);
        boite = modale->frameGeometry();
        modale->close();
    });
    fenetre->Action(jeu().MenuAPropos)->trigger();
    EXPECT_TRUE(libre.contains(boite));
}

// The pop-up menu opened in the middle of a drag (a right click, or the keyboard's menu key)
// takes the left button's release: the piece goes back to its square, and no man is lost.
TEST_F(Fenetre, LeMenuSurgissantPendantUnGlissementRemetLaPiece) {
    for (const bool clicDroit : {true, false}) {
        SCOPED_TRACE(clicDroit ? "right click" : "menu key");
        // On the second pass the pointer may still be where the first one left it, and a move to
        // the same place brings no event; going to the corner first makes the hover happen again.
        QTest::mouseMove(fenetre->Damier(), QPoint(1, 1));
        QTest::mouseMove(fenetre->Damier(), Centre(61));
        ImagePiece* piece = nullptr;
        // The window has four piece pictures and shows one over the hovered man. Which one it is
        // does not matter, so the visible one is taken.
        for (int i = 0; i < 4; ++i)
            if (fenetre->Piece(i)->isVisible()) piece = fenetre->Piece(i);
        ASSERT_NE(piece, nullptr);
        const QPoint prise(piece->width() / 2, piece->height() / 2);
        QTest::mousePress(piece, Qt::LeftButton, {}, prise);
        // Half a square right and half a square up: enough for the drag to be under way, with the
        // man lifted from 61 and not yet set down.
        QTest::mouseMove(piece, prise + QPoint(jeu().TailleCase / 2, -jeu().TailleCase / 2));
        ASSERT_TRUE(jeu().EnGlissement);
        // What the window system sends for a right press: the press, then the menu's event.
        if (clicDroit) QTest::mousePress(piece, Qt::RightButton, {}, prise);
        // The reason tells a menu asked for with the mouse from one asked for with the keyboard.
        // The second comes with no button press, so each way into the menu is tried.
        QContextMenuEvent menu(clicDroit ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard,
                               prise,
                               piece->mapToGlobal(prise));
        QApplication::sendEvent(piece, &menu);
        // The menu is awaited rather than expected at once, since it may open from the event loop
        // after the event has been handled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->MenuSurgissant()->isVisible(); }));
        // Escape closes the menu without choosing anything, so whatever changes on the board comes
        // from the interrupted drag alone.
        QTest::keyClick(fenetre->MenuSurgissant(), Qt::Key_Escape);
        // The menu took the grab: the left button's release never reaches the piece.
        if (clicDroit) QTest::mouseRelease(fenetre->Damier(), Qt::RightButton);
        // Sent to the board instead of the picture, which therefore has to be put back without
        // ever seeing its button released.
        QTest::mouseRelease(fenetre->Damier(), Qt::LeftButton);
        EXPECT_FALSE(jeu().EnGlissement);
        EXPECT_EQ(jeu().Plateau[61], PionJoueur);
        // Twenty is the player's full count: a man lost in mid-air would give 19, and one both put
        // back and dropped elsewhere would give 21.
        EXPECT_EQ(std::count(jeu().Plateau.begin(), jeu().Plateau.end(), PionJoueur), 20);
        EXPECT_FALSE(piece->isVisible());
        EXPECT_TRUE(jeu().TourJoueur);
    }
}

} // namespace
