/*
 * Checks how the tools' command line is read: a first argument, then named options whose values
 * are held to a range. Refus turns a refusal into its message, so the cases can be compared as
 * plain text.
 */
#include "learning/options.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Apprentissage::Options;

// The constructor takes the line but the ranges are given only at the reads, so a refusal can come
// from either and all three calls share one try. An empty result means that nothing was thrown.
std::string Refus(const std::vector<std::string>& arguments) {
    try {
        const Options options(arguments, {"parties", "pas"}, "Usage");
        options.Entier("parties", 1, 1, 100);
        options.Reel("pas", 1, 0.5, 2);
    } catch (const std::runtime_error& erreur) {
        return erreur.what();
    }
    return "";
}

TEST(OptionsDesOutils, LesValeursSontLues) {
    const Options options(
        {"f.qpar", "--parties", "12", "--pas", "0.75"}, {"parties", "pas"}, "Usage");
    EXPECT_EQ(options.Premier(), "f.qpar");
    EXPECT_EQ(options.Entier("parties", 1, 1, 100), 12);
    EXPECT_EQ(options.Reel("pas", 1, 0.5, 2), 0.75);
    // An option not given yields its default, here 5, even under a name the constructor was not
    // told of.
    EXPECT_EQ(options.Entier("autre", 5, 1, 100), 5);
}

TEST(OptionsDesOutils, UneLigneFausseEstRefuseeAvecSaRaison) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Cas> cas = {
        {{}, "Usage"},
        {{"--parties", "3"}, "Usage"},
        {{"f", "--parties"}, "Usage"},
        {{"f", "--vitesse", "3"}, "Option inconnue : « --vitesse ».\nUsage"},
        {{"f", "--parties", "3", "--parties", "4"}, "L'option « --parties » est donnée deux fois."},
        {{"f", "--parties", "0"}, "--parties attend un nombre entier de 1 à 100, pas « 0 »."},
        {{"f", "--parties", "douze"},
         "--parties attend un nombre entier de 1 à 100, pas « douze »."},
        {{"f", "--pas", "nan"}, "--pas attend un nombre de 0.500000 à 2.000000, pas « nan »."},
        {{"f", "--pas", "3"}, "--pas attend un nombre de 0.500000 à 2.000000, pas « 3 »."},
        {{"f"}, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Refus(c.arguments), c.message) << ::testing::PrintToString(c.arguments);
}

} // namespace
