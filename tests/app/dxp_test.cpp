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

// The expert's step is checked before any connection is opened or asked for: a bad one is
// refused with the range, on either side of a match.
TEST(CommandeDxp, UneForceHorsDeLEchelleEstRefusee) {
    const std::vector<std::string> connecte = {
        "dxp", "--connecte", "127.0.0.1:9", "--parties", "2", "--temps", "5", "--coups", "50"};
    struct Cas {
        const char* force;
        const char* message;
    } cas[] = {
        {"0", "La force de l'expert va de 1 à 11, pas « 0 »."},
        {"12", "La force de l'expert va de 1 à 11, pas « 12 »."},
        {"fort", "La force de l'expert va de 1 à 11, pas « fort »."},
        {"", "La force de l'expert va de 1 à 11, pas «  »."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.force);
        VerifierRefus({"dxp", "--ecoute", "127.0.0.1:0", "--force", c.force}, c.message);
        auto arguments = connecte;
        arguments.insert(arguments.end(), {"--force", c.force});
        VerifierRefus(arguments, c.message);
    }
}

// A number of threads out of range is refused with the range, on either side of a match.
TEST(CommandeDxp, UnNombreDeFilsHorsDesBornesEstRefuse) {
    const std::vector<std::string> connecte = {
        "dxp", "--connecte", "127.0.0.1:9", "--parties", "2", "--temps", "5", "--coups", "50"};
    for (const char* fils : {"0", "65", "deux"}) {
        SCOPED_TRACE(fils);
        const std::string message =
            std::string("Le nombre de fils doit être un nombre entier de 1 à 64, pas « ") + fils +
            " ».";
        VerifierRefus({"dxp", "--ecoute", "127.0.0.1:0", "--fils", fils}, message);
        auto arguments = connecte;
        arguments.insert(arguments.end(), {"--fils", fils});
        VerifierRefus(arguments, message);
    }
}

} // namespace
