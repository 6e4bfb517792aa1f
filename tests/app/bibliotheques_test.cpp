#include "support/commande.h"

#include <gtest/gtest.h>

namespace {

// An analysis answers in a few milliseconds: the program loads neither Qt nor SDL, whose
// hundred libraries take the dynamic loader longer than the analysis itself. Only the
// window's module needs them.
TEST(Bibliotheques, LeProgrammeNeChargeNiQtNiSdl) {
    const auto liste = LancerQuadrelle({}, {.avant = {"readelf", "--dynamic"}});
    ASSERT_EQ(liste.statut, 0) << liste.erreurs;
    ASSERT_NE(liste.sortie.find("(NEEDED)"), std::string::npos) << liste.sortie;
    for (const char* bibliotheque : {"libQt6", "libSDL2"})
        EXPECT_EQ(liste.sortie.find(bibliotheque), std::string::npos) << bibliotheque;
}

} // namespace
