/*
 * Checks the program in English: menus, status bar, clock, spoken names, boxes, error messages and
 * help pages. Texts go in as the game's French and are expected to come out translated. The
 * fixture installs the translator before it builds the window, and undoes this afterwards because
 * the translator and the default locale belong to the whole process. Two plain tests look at the
 * translation source and the help pages on disk, without a window.
 */
#include "platform/fenetre_qt.h"

#include "game/langue.h"
#include "platform/qt/acces_qt.h"
#include "platform/qt/boites_qt.h"
#include "platform/qt/ressources.h"
#include "platform/qt/traduction.h"
#include "platform/repondeur.h"
#include "support/application_gui.h"
#include "support/fichiers.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include <deque>
#include <functional>

namespace {

// The window made while the English texts are installed, as a start in English makes it.
class FenetreAnglaise : public FenetreTest {
protected:
    // Has to outlive the window and stay in place while installed, as the application keeps only a
    // pointer to it.
    QTranslator traducteur;

    // If the translator cannot be installed, the ASSERT returns before the base SetUp, so no
    // window is built and the test body is skipped, but TearDown still runs.
    void SetUp() override {
        AssurerApplicationGui();
        ASSERT_TRUE(TraduireEnAnglais(traducteur));
        FenetreTest::SetUp();
    }
    // The reverse of SetUp: the window goes while its texts are still installed, then the
    // translator is removed, InstallerTraducteur is cleared and the default locale is set to
    // French, so that later tests in the same process do not inherit English.
    void TearDown() override {
        FenetreTest::TearDown();
        QCoreApplication::removeTranslator(&traducteur);
        InstallerTraducteur(nullptr);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }

    QString Texte(const TMenuItem& item) { return fenetre->Action(item)->text(); }
};

TEST_F(FenetreAnglaise, LesMenusEtLaBarreDEtatSontEnAnglais) {
    QStringList titres;
    for (const QAction* menu : fenetre->BarreMenus()->actions()) titres << menu->text();
    EXPECT_EQ(titres, (QStringList{"   &File", "  &Game  ", "   &Options   ", "     ?     "}));
    EXPECT_EQ(Texte(jeu().MenuNouveau), QString("New game..."));
    EXPECT_EQ(Texte(jeu().Menuniveau4), QString("Expert level"));
    EXPECT_EQ(Texte(jeu().MenuLangueAnglais), QString("Language = English"));
    EXPECT_EQ(fenetre->Action(jeu().MenuOuvrir)->statusTip(),
              QString("You can resume a saved game"));
    // The game itself keeps its French words: only the window shows them in English.
    EXPECT_EQ(jeu().MenuNouveau.Caption, "Nouveau jeu...");
    QStringList panneaux;
    for (const QLabel* label : fenetre->findChildren<QLabel*>()) panneaux << label->text();
    EXPECT_TRUE(panneaux.contains("Difficulty = level 1")) << panneaux.join(" | ").toStdString();
    {
        Repondeur repondeur({"&Yes"});
        QTest::keyClick(fenetre.get(), Qt::Key_F12);
    }
    // The steps are numbered from 1, so index 7 is step 8. The panel is read only after
    // Synchroniser has brought the window in line with the game.
    fenetre->Action(jeu().MenuForces[7])->trigger();
    fenetre->Synchroniser();
    EXPECT_EQ(fenetre->PanneauNiveau()->text(), QString("Expert: Candidate master"));
}

// Every item of the menus and its hint has its English words: none is left in French. The
// steps of the expert's ladder, composed with their number, are English already.
TEST_F(FenetreAnglaise, ChaqueTexteDuJeuEstTraduit) {
    for (const TMenu& menu : jeu().Menus)
        for (const TMenuItem* item : menu.Articles) {
            if (item == nullptr) continue;
            // Text that comes back unchanged counts as untranslated, so a caption spelled the same
            // in both languages would fail here too.
            EXPECT_NE(Traduit(item->Caption), QString::fromStdString(item->Caption))
                << item->Caption;
            // An empty hint would come back equal to itself and fail the check below, so it is
            // passed over.
            if (item->Hint.empty()) continue;
            EXPECT_NE(Traduit(item->Hint), QString::fromStdString(item->Hint)) << item->Hint;
        }
    EXPECT_EQ(Texte(jeu().MenuForces.front()), QString("1 – Beginner"));
    EXPECT_EQ(Texte(jeu().MenuForces.back()), QString("11 – Full engine"));
}

// Every text marked in the sources has its English in the file the .qm is made from.
TEST(TraductionAnglaise, AucunTexteNAttendSaTraduction) {
    QFile ts(QString::fromStdString(Fixture("../../translations/quadrelle_en.ts")));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly)) << ts.fileName().toStdString();
    const QString texte = QString::fromUtf8(ts.readAll());
    // Without this, an empty file would pass the two checks below, which only look for what must
    // be absent.
    EXPECT_GT(texte.count(QStringLiteral("<message>")), 0);
    EXPECT_FALSE(texte.contains(QStringLiteral("type=\"unfinished\""))) << "lupdate left some";
    EXPECT_FALSE(texte.contains(QStringLiteral("<translation></translation>")));
}

// What an English player reads and hears: the clock, the board and its squares, a move typed
// in the status bar and announced.
TEST_F(FenetreAnglaise, LaPenduleLeDamierEtLaSaisieParlentAnglais) {
    jeu().ChoisirCadence({std::chrono::minutes(5), {}});
    {
        Repondeur repondeur({"&Yes"});
        fenetre->Action(jeu().MenuNouveau)->trigger();
    }
    fenetre->Synchroniser();
    // Only the player's time runs during the player's turn.
    EXPECT_TRUE(fenetre->Pendule()->text().startsWith("Computer  5:00\nYou  "))
        << fenetre->Pendule()->text().toStdString();
    // The spoken form is one line: a comma stands where the panel has a line break.
    EXPECT_TRUE(fenetre->Pendule()->accessibleName().startsWith("Clock: Computer  5:00, You  "))
        << fenetre->Pendule()->accessibleName().toStdString();

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(fenetre->Damier());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QString("Board"));
    EXPECT_EQ(table->tableInterface()->cellAt(6, 1)->text(QAccessible::Name),
              QString("32, white man"));
    EXPECT_EQ(table->tableInterface()->cellAt(5, 2)->text(QAccessible::Name), QString("28, empty"));
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), QString("1, black man"));

    QTest::keyClicks(fenetre->Damier(), "32-28");
    EXPECT_EQ(fenetre->PanneauHint()->text(), QString("Your move: 32-28"));
    QTest::keyClick(fenetre->Damier(), Qt::Key_Return);
    QAccessibleInterface* annonces =
        QAccessible::queryAccessibleInterface(fenetre->Acces()->Annonceur());
    ASSERT_NE(annonces, nullptr);
    // The announcement may come after the key press has returned, so it is waited for rather than
    // read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return annonces->text(QAccessible::Name).contains("The computer plays");
    })) << annonces->text(QAccessible::Name).toStdString();
    // Refused, unreadable or against the rules, with English quotation marks.
    const std::pair<const char*, const char*> refus[] = {
        {"3x", "“3x” is not a move: type its squares, for example 32-28 or 28x19."},
        {"46-41", "“46-41” is not a legal move in this position."},
    };
    // Both are typed in the player's next turn. 3x lacks a second square, so it cannot be read;
    // 46-41 is well formed, but 41 still holds one of the player's own men.
    for (const auto& [tape, texte] : refus) {
        QTest::keyClicks(fenetre->Damier(), tape);
        QTest::keyClick(fenetre->Damier(), Qt::Key_Return);
        EXPECT_EQ(fenetre->PanneauHint()->text(), QString(texte));
    }
}

TEST_F(FenetreAnglaise, UneBoiteParleAnglais) {
    Repondeur repondeur({"&Yes"});
    // The caller passes French and gets back a Reponse, whatever the language; the answer &Yes
    // names the button by the label the player sees.
    EXPECT_EQ(MontrerBoite(fenetre.get(),
                           TypeBoite::Confirmation,
                           "Voulez vous quitter le QUADRELLE ?",
                           Boutons::OuiNon),
              Reponse::Oui);
    ASSERT_EQ(repondeur.vues.size(), 1U);
    EXPECT_EQ(repondeur.vues[0].titre, QString("Confirmation"));
    EXPECT_EQ(repondeur.vues[0].texte, QString("Do you want to quit QUADRELLE?"));
    EXPECT_EQ(repondeur.vues[0].boutons, (QStringList{"&Yes", "&No"}));
}

// A box the game composes of two texts has both in English.
TEST_F(FenetreAnglaise, LeRappelDeLaPriseParleAnglais) {
    Repondeur repondeur({"OK"});
    jeu().RappelPrise();
    ASSERT_EQ(repondeur.vues.size(), 1U);
    EXPECT_EQ(repondeur.vues[0].texte, QString("You must jump!\nLook closely at the board..."));
}

// A file or a paste refused is told in English, with its reason: the system's, or the reader's
// about the file's own words.
TEST_F(FenetreAnglaise, UnFichierRefuseLeDitEnAnglais) {
    DossierTemporaire dossier;
    const std::string abime = dossier / "abime.dam";
    EcrireOctets(abime, "Fichier de sauvegarde\r\nQuadrelle\r\n9\r\n");
    // White's list gives 31 as a man and again as a king, so the paste of the third case is
    // refused as a duplicate.
    QGuiApplication::clipboard()->setText(QStringLiteral("W:W31,K31:B1"));
    struct Cas {
        // What sets off the error, the answers to give in order, and the text expected in the
        // error box.
        std::function<void()> refuser;
        std::deque<QString> reponses;
        std::string texte;
    } cas[] = {
        {[&] {
             // The leading :: is needed: inside the fixture, Texte alone would name its own
             // method.
             jeu().ErreurFichier(
                 ::Texte::OuvertureImpossible, "/nulle/part.dam", "Fichier introuvable");
         },
         {"OK"},
         "Cannot open “/nulle/part.dam”:\nFile not found"},
        {[&] { fenetre->Action(jeu().MenuOuvrir)->trigger(); },
         {QString::fromStdString(abime), "OK"},
         "Cannot open “" + abime + "”:\nLine 3: square 0 cannot hold the code 9"},
        {[&] { fenetre->Action(jeu().MenuColler)->trigger(); },
         {"OK"},
         "Cannot import the contents of the clipboard:\nFEN, white pieces: square 31 is given "
         "twice."},
    };
    for (const Cas& c : cas) {
        // A new one for each case starts with an empty list of boxes. The second case gives two
        // answers but expects one box: the path goes to the file dialog, which vues does not
        // record.
        Repondeur repondeur(c.reponses);
        c.refuser();
        ASSERT_EQ(repondeur.vues.size(), 1U) << c.texte;
        EXPECT_EQ(repondeur.vues[0].titre, QString("Error"));
        EXPECT_EQ(repondeur.vues[0].texte.toStdString(), c.texte);
    }
}

TEST_F(FenetreAnglaise, LAideSOuvreSurLeSommaireAnglais) {
    QTest::keyClick(fenetre.get(), Qt::Key_F1);
    QTextBrowser* pages = fenetre->findChild<QTextBrowser*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->source().toLocalFile().endsWith("/aide/en/index.html"));
    EXPECT_TRUE(pages->toPlainText().contains("Contents"));
    EXPECT_EQ(pages->window()->windowTitle(), QString("Quadrelle — Help"));
}

// The English pages link to each other, and to the French pages not yet translated.
TEST(AideAnglaise, ChaqueLienMeneAUnePage) {
    AssurerApplicationGui();
    const QDir dossier(DossierDonnees() + QStringLiteral("/aide/en"));
    const QStringList pages = dossier.entryList({QStringLiteral("*.html")});
    // An empty list would let the loop below pass without checking a page.
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html"))) << dossier.path().toStdString();
    const QRegularExpression lien(QStringLiteral("href=\"([^\"#]+)\""));
    for (const QString& page : pages) {
        QFile fichier(dossier.filePath(page));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString texte = QString::fromUtf8(fichier.readAll());
        // Links are resolved from the folder of the English pages, so one to a French page has to
        // lead out of it, and a link that is not a file path would fail.
        for (const QRegularExpressionMatch& m : lien.globalMatch(texte))
            EXPECT_TRUE(QFileInfo::exists(dossier.filePath(m.captured(1))))
                << page.toStdString() << " : " << m.captured(1).toStdString();
    }
}

} // namespace
