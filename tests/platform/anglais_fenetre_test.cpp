#include "platform/fenetre_qt.h"

#include "game/langue.h"
#include "platform/qt/boites_qt.h"
#include "platform/qt/ressources.h"
#include "platform/qt/traduction.h"
#include "platform/repondeur.h"
#include "support/application_gui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

namespace {

// The window made while the English texts are installed, as a start in English makes it.
class FenetreAnglaise : public FenetreTest {
protected:
    QTranslator traducteur;

    void SetUp() override {
        AssurerApplicationGui();
        ASSERT_TRUE(TraduireEnAnglais(traducteur));
        FenetreTest::SetUp();
    }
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
}

// Every item of the menus and its hint has its English words: none is left in French.
TEST_F(FenetreAnglaise, ChaqueTexteDuJeuEstTraduit) {
    for (const TMenu& menu : jeu().Menus)
        for (const TMenuItem* item : menu.Articles) {
            if (item == nullptr) continue;
            EXPECT_NE(Traduit(item->Caption), QString::fromStdString(item->Caption))
                << item->Caption;
            if (item->Hint.empty()) continue;
            EXPECT_NE(Traduit(item->Hint), QString::fromStdString(item->Hint)) << item->Hint;
        }
}

TEST_F(FenetreAnglaise, UneBoiteParleAnglais) {
    Repondeur repondeur({"&Yes"});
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
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html"))) << dossier.path().toStdString();
    const QRegularExpression lien(QStringLiteral("href=\"([^\"#]+)\""));
    for (const QString& page : pages) {
        QFile fichier(dossier.filePath(page));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString texte = QString::fromUtf8(fichier.readAll());
        for (const QRegularExpressionMatch& m : lien.globalMatch(texte))
            EXPECT_TRUE(QFileInfo::exists(dossier.filePath(m.captured(1))))
                << page.toStdString() << " : " << m.captured(1).toStdString();
    }
}

} // namespace
