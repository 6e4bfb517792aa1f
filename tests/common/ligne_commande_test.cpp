/*
 * Checks that raw arguments and numeric texts are either read into values or refused with an exact
 * message. The readers return a variant whose string alternative is the refusal, and small helpers
 * flatten that variant into one text, so a table of cases compares successes and refusals with the
 * same equality. The command lines share one grammar, while each number is read with its own
 * bounds and the name to quote in the message.
 */
#include "common/ligne_commande.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Commun::LigneCommande;

// An option takes the argument after it as its value, a flag stands alone, and what remains must
// come to one or two words. The usage text ends each refusal expected below.
const Commun::Grammaire Grammaire{.options = {"--parties", "--pas"},
                                  .drapeaux = {"--suite"},
                                  .motsMin = 1,
                                  .motsMax = 2,
                                  .usage = "Usage"};

// Words come first in the order given, then the options in the fixed order of the list here, then
// the flag, wherever they stood in the arguments. Each word and value leaves a space behind it,
// hence the trailing spaces in the expected texts.
std::string Lue(const std::vector<std::string>& arguments) {
    const auto lue = LigneCommande::Lire(arguments, Grammaire);
    if (const auto* refus = std::get_if<std::string>(&lue)) return "refus : " + *refus;
    const auto& ligne = std::get<LigneCommande>(lue);
    std::string texte;
    for (const std::string& mot : ligne.Mots()) texte += mot + " ";
    for (const char* option : {"--parties", "--pas"})
        if (const auto valeur = ligne.Valeur(option))
            texte += std::string(option) + "=" + *valeur + " ";
    if (ligne.A("--suite")) texte += "suite";
    return texte;
}

TEST(LigneCommande, LesMotsLesOptionsEtLesDrapeauxSontLus) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string lue;
    };
    // A lone "--" is dropped and turns what follows into words, so "--suite" is one there. A
    // single dash does not make an option: "-3" is a word. An option given twice keeps its last
    // value, 4 rather than 3.
    const std::vector<Cas> cas = {
        {{"f.qpar"}, "f.qpar "},
        {{"f.qpar", "--parties", "12", "--pas", "0.75"}, "f.qpar --parties=12 --pas=0.75 "},
        {{"--parties", "12", "f.qpar", "g"}, "f.qpar g --parties=12 "},
        {{"f", "--suite", "g"}, "f g suite"},
        // A value is taken as it is, even one that looks like an option or a flag.
        {{"f", "--parties", "--suite"}, "f --parties=--suite "},
        {{"f", "--pas", "-3"}, "f --pas=-3 "},
        {{"-3", "f"}, "-3 f "},
        {{"--", "--suite", "f"}, "--suite f "},
        {{"f", "--parties", "3", "--suite", "--parties", "4", "--suite"}, "f --parties=4 suite"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Lue(c.arguments), c.lue) << ::testing::PrintToString(c.arguments);
}

TEST(LigneCommande, UneLigneFausseEstRefuseeAvecSaRaison) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string refus;
    };
    // In "--parties 3" the 3 goes to the option, which leaves no word: the line is refused with
    // the usage alone, as an empty one is.
    const std::vector<Cas> cas = {
        {{}, "Usage"},
        {{"--parties", "3"}, "Usage"},
        {{"f", "g", "h"}, "Usage"},
        {{"f", "--parties"}, "L'option « --parties » attend une valeur.\nUsage"},
        {{"f", "--vitesse", "3"}, "Option inconnue : « --vitesse ».\nUsage"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Lue(c.arguments), "refus : " + c.refus) << ::testing::PrintToString(c.arguments);
}

template <class T> std::string Texte(const std::variant<T, std::string>& lu) {
    if (const auto* refus = std::get_if<std::string>(&lu)) return *refus;
    std::ostringstream texte;
    texte << std::get<T>(lu);
    return texte.str();
}

TEST(LigneCommande, LesNombresSontBornes) {
    struct Cas {
        std::string texte;
        std::string lu;
    };
    // Both bounds are accepted, and the whole text must be digits: a sign or a trailing space is
    // refused, and a number too long for the type gets the same message as one out of range.
    const std::vector<Cas> entiers = {
        {"12", "12"},
        {"1", "1"},
        {"100", "100"},
        {"0", "Le niveau doit être un nombre entier de 1 à 100, pas « 0 »."},
        {"101", "Le niveau doit être un nombre entier de 1 à 100, pas « 101 »."},
        {"douze", "Le niveau doit être un nombre entier de 1 à 100, pas « douze »."},
        {"+5", "Le niveau doit être un nombre entier de 1 à 100, pas « +5 »."},
        {"5 ", "Le niveau doit être un nombre entier de 1 à 100, pas « 5  »."},
        {"", "Le niveau doit être un nombre entier de 1 à 100, pas «  »."},
        {"99999999999999999999",
         "Le niveau doit être un nombre entier de 1 à 100, pas « 99999999999999999999 »."},
    };
    for (const Cas& c : entiers)
        EXPECT_EQ(Texte(Commun::LireEntier(c.texte, 1, 100, "Le niveau")), c.lu);
    // 4294967296 is 2 to the power 32, one more than 32 bits can hold, and is also the upper bound
    // itself.
    EXPECT_EQ(Texte(Commun::LireEntier<long long>("4294967296", 1, 1LL << 32, "N")), "4294967296");

    const std::string pas = "L'option « --pas » doit être un nombre de 0.5 à 2, pas « ";
    // Every comparison with nan is false, so a check that only looks for values below or above the
    // bounds would let it through.
    const std::vector<Cas> reels = {
        {"0.75", "0.75"},
        {"2", "2"},
        {"5e-1", "0.5"},
        {"nan", pas + "nan »."},
        {"3", pas + "3 »."},
        {"0,75", pas + "0,75 »."},
    };
    for (const Cas& c : reels)
        EXPECT_EQ(Texte(Commun::LireReel(c.texte, 0.5, 2, Commun::NomOption("--pas"))), c.lu);
}

} // namespace
