#include "platform/fenetre_qt.h"
#include "platform/qt/magasin_qsettings.h"

#include "support/application_gui.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The store reads back texts only: a list, or a number stored by another program, is no
// text and falls back like a missing value.
TEST(MagasinQSettings, SeulUnTexteSeLit) {
    AssurerApplicationGui();
    EffacerReglages();
    {
        QSettings reglages("Brenvik", "Quadrelle v.2");
        reglages.setValue("Ecran", "Bois foncé");
        reglages.setValue("Damier", QStringList{"Uni", "Marbre"});
        reglages.setValue("Vitesse", 2);
    }
    MagasinQSettings magasin;
    ASSERT_TRUE(magasin.Ouvrir());
    EXPECT_EQ(magasin.Lire("Ecran"), std::optional<std::string>("Bois foncé"));
    EXPECT_EQ(magasin.Lire("Damier"), std::nullopt);
    EXPECT_EQ(magasin.Lire("Niveau"), std::nullopt);
    magasin.Ecrire("Niveau", "3");
    magasin.Fermer();
    EXPECT_EQ(QSettings("Brenvik", "Quadrelle v.2").value("Niveau").toString(), QString("3"));
    EffacerReglages();
}

} // namespace
