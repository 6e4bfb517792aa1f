#include "support/commande.h"

#include <gtest/gtest.h>

namespace {

// The initiator's time must fit the request's three characters; it is refused before any
// connection is tried.
TEST(CommandeDxp, UnTempsQueLaDemandeNePeutEcrireEstRefuse) {
    const std::string message = "Le temps doit être un nombre de minutes de 1 à 999";
    for (const char* temps : {"0", ".00", "1.25", "12.5", "1000", "2,5", "un"}) {
        SCOPED_TRACE(temps);
        VerifierRefus({"dxp",
                       "--connecte",
                       "127.0.0.1:1",
                       "--parties",
                       "2",
                       "--temps",
                       temps,
                       "--coups",
                       "40"},
                      message +
                          ", ou de dixièmes sous dix minutes (2.5), ou de centièmes sous "
                          "une minute (.25 ou 0.25), pas « " +
                          temps + " ».");
    }
}

} // namespace
