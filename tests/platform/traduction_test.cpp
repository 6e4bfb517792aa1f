#include "platform/qt/traduction.h"

#include "game/savegame/lecture_dam.h"
#include "rules/pdn.h"
#include "rules/traduisible.h"
#include "support/application_gui.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Qt's own buttons and dialogs speak the game's language.
TEST(TraductionQt, LesTextesDeQtSontEnFrancais) {
    AssurerApplicationGui();
    QTranslator traducteur;
    ASSERT_TRUE(TraduireQt(traducteur));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuler"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QString("&Nom de fichier :"));
    QCoreApplication::removeTranslator(&traducteur);
}

// The English texts installed as a start in English installs them.
class LecteursEnAnglais : public ::testing::Test {
protected:
    QTranslator traducteur;

    void SetUp() override {
        AssurerApplicationGui();
        ASSERT_TRUE(TraduireEnAnglais(traducteur));
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&traducteur);
        InstallerTraducteur(nullptr);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
};

// Why a paste is refused, read then replayed as the window does; empty when it plays.
std::string RefusDuCollage(const std::string& texte) {
    const auto lues = Dames::LireFenOuPdn(texte);
    if (const auto* raison = std::get_if<std::string>(&lues)) return *raison;
    const auto jouee = Dames::PartieJouee(std::get<std::vector<Dames::PartiePdn>>(lues).front());
    if (const auto* raison = std::get_if<std::string>(&jouee)) return *raison;
    return {};
}

std::string RefusDeLaSauvegarde(const std::string& texte) {
    const ResultatLecture lue = LirePartie(texte);
    const auto* raison = std::get_if<std::string>(&lue);
    return raison != nullptr ? *raison : std::string();
}

// Each reason is one English sentence, the values in their places, the text quoted and the
// numbers written the English way.
TEST_F(LecteursEnAnglais, LesRaisonsDesLecteursSontEnAnglais) {
    struct Cas {
        std::string (*lecteur)(const std::string&);
        std::string texte;
        const char* raison;
    } cas[] = {
        {RefusDuCollage,
         "W:W31-50:B1-20:W1",
         "FEN: it needs three fields separated by “:”, the side to move, White and Black, not 4."},
        {RefusDuCollage, "W:W31,K31:B1", "FEN, white pieces: square 31 is given twice."},
        {RefusDuCollage, "B:W31:B5-1", "FEN, black pieces: the range “5-1” runs backwards."},
        {RefusDuCollage, "W:WK1-21:B50", "FEN, white pieces: 21 pieces, 20 at most."},
        {RefusDuCollage,
         "[Event \"Open\n1. 32-28 *",
         "Line 1: the value of tag Event is not closed."},
        {RefusDuCollage, "1. 32-28\n{bien joué", "Line 2: the comment “{” is never closed."},
        {RefusDuCollage,
         std::string("1. 32-28\n\x01", 10),
         "Line 2: byte 0x01 has no place in a text: this is not PDN."},
        {RefusDuCollage,
         "[FEN \"Z:W31:B1\"]\n*",
         "Tag FEN: the side to move must be W or B, not “Z”."},
        {RefusDuCollage,
         "[Result \"3-0\"]\n1. 32-28 *",
         "Tag Result: “3-0” is not a result (2-0, 1-1, 0-2, 0-0 or *)."},
        {RefusDuCollage,
         std::string(Dames::TailleMaxPdn + 1, ' '),
         "The text is 4.0 MB (4,194,305 bytes): PDN games take far less (4 MB at most, that is "
         "4,194,304 bytes)."},
        {RefusDeLaSauvegarde,
         "Fichier de sauvegarde\r\n",
         "Incomplete game: the file has only 1 of its 107 lines"},
        {RefusDeLaSauvegarde,
         "Fichier de sauvegarde\r\nQuadrelle\r\nneuf\r\n",
         "Line 3: 'neuf' is not a valid integer value"},
        {RefusDeLaSauvegarde,
         "Fichier de sauvegarde\r\nQuadrelle\r\n9\r\n",
         "Line 3: square 0 cannot hold the code 9"},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.lecteur(c.texte), c.raison) << c.texte.substr(0, 40);
}

} // namespace
