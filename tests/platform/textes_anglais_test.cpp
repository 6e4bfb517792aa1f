#include "platform/fenetre_qt.h"

#include "expert/moteur.h"
#include "platform/qt/traduction.h"
#include "study/score.h"
#include "support/application_gui.h"
#include "support/fichiers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

// The French a text still holds: a letter only French uses, or a word English has not.
QString Francais(const QString& texte) {
    static const QRegularExpression francais(
        QStringLiteral("[àâçéèêëîïôùûœ]|\\b(le|la|les|des|du|une|vous|votre|est|pas|et|avec|pour|"
                       "dans|sans|cette|ces|qui|que|mieux|gain|partie|parties|coup|coups|niveau|"
                       "ordinateur|blancs|noirs|pion|pions|jeu|fichier|aucun|aucune|attend|"
                       "suivante|profondeur|variante|pendule|temps|chaque)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch trouve = francais.match(texte);
    return trouve.hasMatch() ? trouve.captured() : QString();
}

// Every text the window and its dialogs show: titles, labels, buttons, menus and their hints.
void Relever(QSet<QString>& vus) {
    const auto menu = [&](const QList<QAction*>& actions, auto&& suite) -> void {
        for (const QAction* action : actions) {
            vus << action->text() << action->statusTip();
            if (action->menu() != nullptr) suite(action->menu()->actions(), suite);
        }
    };
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (!fenetre->isVisible()) continue;
        vus << fenetre->windowTitle();
        for (const QLabel* label : fenetre->findChildren<QLabel*>())
            if (label->isVisible()) vus << label->text() << label->accessibleName();
        for (const QAbstractButton* bouton : fenetre->findChildren<QAbstractButton*>())
            if (bouton->isVisible()) vus << bouton->text();
        if (auto* barre = fenetre->findChild<QMenuBar*>()) menu(barre->actions(), menu);
    }
    vus.remove(QString());
}

// Answers the next dialog of the game's own, neither a box nor a file dialog, with the button
// of that text, once it has been read.
void RepondreAuDialogue(const QString& bouton, QSet<QString>& vus) {
    auto* attente = new QTimer(qApp);
    QObject::connect(attente, &QTimer::timeout, [attente, bouton, &vus] {
        auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (qobject_cast<QMessageBox*>(boite) != nullptr || qobject_cast<QFileDialog*>(boite))
            return;
        auto* boutons = boite != nullptr ? boite->findChild<QDialogButtonBox*>() : nullptr;
        if (boutons == nullptr) return;
        attente->deleteLater();
        attente->stop();
        Relever(vus);
        for (QAbstractButton* b : boutons->buttons())
            if (b->text() == bouton) b->click();
    });
    attente->start(5);
}

// The window in English, driven through its menus, boxes and panels as a player would, every
// text it shows read all along.
class TextesAnglais : public FenetreTest {
protected:
    QTranslator traducteur;
    QSet<QString> vus;
    QTimer releve;

    void SetUp() override {
        AssurerApplicationGui();
        ASSERT_TRUE(TraduireEnAnglais(traducteur));
        FenetreTest::SetUp();
        // A shallow analysis: its texts, not its strength, are read.
        jeu().Analyse.Limites = {.profondeur = 3};
        QObject::connect(&releve, &QTimer::timeout, [this] { Relever(vus); });
        releve.start(2);
    }
    void TearDown() override {
        releve.stop();
        FenetreTest::TearDown();
        QCoreApplication::removeTranslator(&traducteur);
        InstallerTraducteur(nullptr);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }

    void Menu(const TMenuItem& item, std::deque<QString> reponses = {}) {
        Repondeur repondeur(std::move(reponses));
        fenetre->Action(item)->trigger();
        fenetre->Synchroniser();
        Relever(vus);
        for (const BoiteVue& vue : repondeur.vues) {
            vus << vue.titre << vue.texte;
            vus.unite(QSet<QString>(vue.boutons.begin(), vue.boutons.end()));
        }
        for (const DialogueVu& vu : repondeur.dialogues) {
            vus << vu.titre << vu.nom << vu.accepter;
            vus.unite(QSet<QString>(vu.filtres.begin(), vu.filtres.end()));
        }
    }
};

TEST_F(TextesAnglais, AucunTexteFrancaisNeResteDansLaFenetre) {
    Menu(jeu().MenuFeuilleMatch);
    Menu(jeu().MenuAnalyse);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !jeu().Analyse.Panneau.Profondeur.empty(); }));
    // A move played, the computer's answer: the panel waits while the computer moves.
    QTest::keyClicks(fenetre->Damier(), "32-28");
    QTest::keyClick(fenetre->Damier(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return jeu().TourJoueur; }));
    Menu(jeu().MenuConseil);
    // The hint thinks on the engine's thread; the board is the player's again once it is shown.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !jeu().ExpertPense(); }));
    Menu(jeu().MenuPendule5, {"OK"});
    RepondreAuDialogue(QStringLiteral("Cancel"), vus);
    Menu(jeu().MenuPenduleAutre);
    Menu(jeu().MenuExporter, {QStringLiteral("Annuler")});
    Menu(jeu().MenuSauvegardersous, {QStringLiteral("Annuler")});
    QGuiApplication::clipboard()->setText(QStringLiteral("W:W31,51:B1"));
    Menu(jeu().MenuColler, {"OK"});
    QGuiApplication::clipboard()->setText(
        QStringLiteral("[White \"Anne\"]\n1. 32-28 *\n\n[White \"Marc\"]\n1. 33-29 *\n"));
    RepondreAuDialogue(QStringLiteral("Cancel"), vus);
    Menu(jeu().MenuColler);
    Menu(jeu().Menuniveau4, {"&Yes", "&Yes"});
    Menu(jeu().MenuForces[4]);
    Menu(jeu().MenuEditer);

    // The walk went where the texts are.
    for (const char* texte : {"The analysis is waiting for the next position.",
                              "Which of these games do you want to import?",
                              "game.pdn",
                              "Game1",
                              "The clock chosen will start with the next game.",
                              "Each side's time (h:mm:ss):",
                              "Expert: Club player"})
        EXPECT_TRUE(vus.contains(QString::fromUtf8(texte))) << texte;
    // French is named in its own words, for those who read it.
    vus.remove(QStringLiteral("Language = Français"));
    for (const QString& texte : vus) {
        EXPECT_EQ(Francais(texte), QString()) << texte.toStdString();
        // A text of the game's shown as it is written in the sources.
        EXPECT_EQ(Traduit(texte.toStdString()), texte) << texte.toStdString();
    }
}

// The English window's PDN: the event and the computer in English, the file's own words
// (tags, result, rules, the scores' decimal point) as ever.
TEST_F(TextesAnglais, LaPartieExporteeParleAnglais) {
    DossierTemporaire dossier;
    const std::string chemin = dossier / "game.pdn";
    QTest::keyClicks(fenetre->Damier(), "32-28");
    QTest::keyClick(fenetre->Damier(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return jeu().TourJoueur; }));
    Menu(jeu().MenuExporter, {QString::fromStdString(chemin)});
    const std::string pdn = LireOctets(chemin);
    for (const char* ligne : {"[Event \"Game against the computer\"]\n",
                              "[Black \"Quadrelle level 1\"]\n",
                              "[Result \"*\"]\n",
                              "[GameType \"20\"]\n",
                              "[Regles \"classiques\"]\n"})
        EXPECT_NE(pdn.find(ligne), std::string::npos) << ligne << pdn;
    for (const auto& [score, commentaire] :
         {std::pair{30, "[%eval 0.30]"}, std::pair{-125, "[%eval -1.25]"}})
        EXPECT_EQ(Etude::CommentaireEval(score), commentaire);
}

} // namespace
