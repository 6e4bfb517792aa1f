/*
 * Checks the text layer of the Hub protocol in both directions: moves and whole lines are read
 * from text, and moves and values are written back. Move cases come from a table, each read
 * against its own position, because the same text can be legal on one board and refused on
 * another. An accepted move is compared through its written form, so those cases depend on the
 * reader and the writer together.
 */
#include "protocols/hub_texte.h"
#include "rules/outils.h"

namespace {

using Protocoles::LireCoupHub;

// White's man on 31 goes to 35 by two captures of four pieces, told apart only by the pieces
// they take; another capture of four ends where it began.
constexpr const char* DeuxChemins = "W:W31,41:B26,27,28,37,38,39,40";

struct CasCoup {
    const char* fen;
    const char* texte;
    const char* lu; // the move read, in the Hub form; nullptr when refused
    const char* pourquoi;
};

const CasCoup CasCoups[] = {
    {"W:W31-50:B1-20", "32-28", "32-28", "a quiet move"},
    {"W:W28:B22,23", "28x19x22", nullptr, "a piece that this capture does not take"},
    {"W:W28:B23", "28x19x23", "28x19x23", "a capture, its piece named"},
    {"W:W28:B23", "28x19", "28x19x23", "a capture by start and end alone"},
    {DeuxChemins, "31x35x40x39x28x27", "31x35x27x28x39x40", "the pieces taken in any order"},
    {DeuxChemins, "31x35x37x38x39x40", "31x35x37x38x39x40", "the other way round"},
    {DeuxChemins, "31x35", nullptr, "start and end alone, when two captures join them"},
    {DeuxChemins, "31x31", "31x31x27x28x37x38", "a capture that ends where it began"},
    {DeuxChemins, "31x35x27x28x39", nullptr, "one piece taken left out"},
    {"W:W28:B23", "28-22", nullptr, "a quiet move while a capture is compulsory"},
    {"W:W31-50:B1-20", "32-27-21", nullptr, "a quiet move of three squares"},
    {"W:W31-50:B1-20", "32-51", nullptr, "a square off the board"},
    {"W:W31-50:B1-20", "32--28", nullptr, "an empty field"},
    {"W:W31-50:B1-20", "", nullptr, "nothing"},
    {"W:W31-50:B1-20", "32-28a", nullptr, "a letter after a number"},
};

TEST(HubTexte, LesCoupsSontLusSousLaFormeHub) {
    for (const CasCoup& cas : CasCoups) {
        SCOPED_TRACE(std::string(cas.texte) + ": " + cas.pourquoi);
        const auto lu = LireCoupHub(cas.texte, Fen(cas.fen));
        if (!cas.lu) {
            ASSERT_TRUE(std::holds_alternative<std::string>(lu));
            // The refusal must quote the text it rejects. For the empty text this holds for
            // whatever message comes back, since an empty string is found in every string.
            EXPECT_NE(std::get<std::string>(lu).find(cas.texte), std::string::npos);
            continue;
        }
        // The streamed get runs only when the assertion fails, so it does not throw on a move that
        // was read.
        ASSERT_TRUE(std::holds_alternative<Dames::Coup>(lu)) << std::get<std::string>(lu);
        // Writing the move back shows the order of captures is normalised: 31x35x40x39x28x27 comes
        // out as 31x35x27x28x39x40.
        EXPECT_EQ(Protocoles::NoterCoupHub(std::get<Dames::Coup>(lu)), cas.lu);
    }
}

TEST(HubTexte, UneLigneDonneSaCommandeSesValeursEtSesDrapeaux) {
    const auto ligne = Protocoles::LireLigneHub(
        "  pos pos=Wbbe moves=\"32-28 19-23\" ponder  empty=\"\" open=\"no end");
    EXPECT_EQ(ligne.commande, "pos");
    EXPECT_EQ(ligne.Valeur("pos"), "Wbbe");
    EXPECT_EQ(ligne.Valeur("moves"), "32-28 19-23");
    // An empty value is present, unlike the missing key depth, which gives nullopt.
    EXPECT_EQ(ligne.Valeur("empty"), "");
    // A quote left open takes the rest of the line as its value.
    EXPECT_EQ(ligne.Valeur("open"), "no end");
    EXPECT_EQ(ligne.Valeur("depth"), std::nullopt);
    EXPECT_TRUE(ligne.Drapeau("ponder"));
    // A key given with a value does not count as a flag.
    EXPECT_FALSE(ligne.Drapeau("pos"));
    EXPECT_EQ(Protocoles::LireLigneHub("").commande, "");
}

TEST(HubTexte, UneValeurAvecDesBlancsEstEntreGuillemets) {
    EXPECT_EQ(Protocoles::ValeurHub("32-28"), "32-28");
    EXPECT_EQ(Protocoles::ValeurHub("32-28 19-23"), "\"32-28 19-23\"");
    EXPECT_EQ(Protocoles::ValeurHub(""), "\"\"");
}

} // namespace
