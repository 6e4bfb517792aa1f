#include "platform/qt/traduction.h"

#include "support/application_gui.h"

#include <QCoreApplication>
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

} // namespace
