/*
 * Checks the DXP messages in both directions, then the two pieces they depend on: the time field
 * and the matching of a received move with the rules. Valid messages are written, compared with
 * their exact text and read again; malformed ones must come back as a string that contains the
 * expected reason. Times are held in hundredths of a minute and written in three characters, which
 * can lose precision. A received move is looked up in a position and, when permitted, converted
 * back to the message it came from.
 */
#include "protocols/dxp_messages.h"
#include "rules/outils.h"

namespace {

using namespace Protocoles;

// Pads a name with blanks to the fixed width of its field. A name longer than LongueurNom would
// make the unsigned subtraction wrap round to a huge length.
std::string Nom(const std::string& nom) { return nom + std::string(LongueurNom - nom.size(), ' '); }

struct CasMessage {
    MessageDxp message;
    std::string texte;
    const char* pourquoi;
};

TEST(DxpMessages, ChaqueMessageSEcritEtSeRelit) {
    // Written as “W005040BZz...”: W for Blanc, 500 hundredths as “005”, 40 as “040”, B because a
    // position follows, then Z for Black to move and the fifty squares. The requests without a
    // position end in A.
    DemandePartie position{VersionDxp, "Quadrelle", Dames::Camp::Blanc, 500, 40, Fen("B:WK46:B1")};
    // In a move the first number takes four digits and the others two. “M0000473603423119” is 0,
    // from 47 to 36, 03 pieces taken, then 42, 31 and 19 in the order the message holds them.
    const CasMessage cas[] = {
        {DemandePartie{VersionDxp, "Quadrelle", Dames::Camp::Noir, 1000, 75, std::nullopt},
         "R01" + Nom("Quadrelle") + "Z010075A",
         "a game from the opening position"},
        {position,
         "R01" + Nom("Quadrelle") + "W005040BZz" + std::string(44, 'e') + "Weeee",
         "a game from a position given, Black to move"},
        {DemandePartie{VersionDxp, "Q", Dames::Camp::Noir, 25, 999, std::nullopt},
         "R01" + Nom("Q") + "Z.25999A",
         "a quarter of a minute"},
        {DemandePartie{VersionDxp, "Q", Dames::Camp::Blanc, 250, 0, std::nullopt},
         "R01" + Nom("Q") + "W2.5000A",
         "two minutes and a half"},
        {AcceptationPartie{"Autre", Acceptation::Oui}, "A" + Nom("Autre") + "0", "accepted"},
        {AcceptationPartie{"Autre", Acceptation::PasMaintenant},
         "A" + Nom("Autre") + "2",
         "not now"},
        {CoupDxp{12, 32, 28, {}}, "M0012322800", "a quiet move"},
        {CoupDxp{0, 47, 36, {42, 31, 19}}, "M0000473603423119", "a capture of three"},
        {FinPartie{Raison::JeGagne, false}, "E31", "the sender wins, no more games"},
        {FinPartie{Raison::Inconnue, true}, "E00", "unknown, another game welcome"},
        {Discussion{"bonne partie !"}, "Cbonne partie !", "chat"},
        {Discussion{""}, "C", "an empty chat"},
        {DemandeRetour{12, Dames::Camp::Noir}, "B012Z", "a take-back to move 12"},
        {RetourRepondu{ReponseRetour::Refuse}, "K2", "refused"},
    };
    for (const CasMessage& c : cas) {
        SCOPED_TRACE(c.pourquoi);
        // The expected text is fixed in the table, so a mistake shared by the writer and the
        // reader cannot cancel itself out in the round trip.
        EXPECT_EQ(EcrireMessage(c.message), c.texte);
        const auto lu = LireMessage(c.texte);
        ASSERT_TRUE(std::holds_alternative<MessageDxp>(lu)) << std::get<std::string>(lu);
        EXPECT_EQ(std::get<MessageDxp>(lu), c.message);
    }
}

TEST(DxpMessages, UnMessageMalFormeEstRefuseAvecSaRaison) {
    // Several rows are complete but for one fault, so that it alone is reported. “M0012322821” is
    // followed by 42 digits, enough for the 21 squares it announces, and so the count itself is
    // refused. Unprintable bytes come back as “?” in the reasons. The literal with \x19 is split
    // in two because a hexadecimal escape would otherwise swallow the digits after it.
    const struct {
        std::string texte;
        const char* raison;
    } cas[] = {
        {"", "vide"},
        {"X123", "lettre du message est inconnue"},
        {"M00123228", "il manque le nombre de prises"},
        {"M0012322801", "il manque une case prise"},
        {"M001232280", "il manque le nombre de prises"},
        {"M00123228000", "caractères en trop"},
        {"M0012a22800", "la case de départ « a2 »"},
        {"M0012512800", "la case de départ « 51 »"},
        {"M0012322821" + std::string(42, '1'), "le nombre de prises « 21 »"},
        {"E4", "la raison « 4 »"},
        {"E12", "le code d'arrêt « 2 »"},
        {"K3", "la réponse « 3 »"},
        {"B012X", "le trait « X »"},
        {"R01" + Nom("Q") + "Y010075A", "la couleur du suiveur « Y »"},
        {"R01" + Nom("Q") + "W010075C", "le départ « C »"},
        {"R01" + Nom("Q") + "W..5075A", "le temps « ..5 »"},
        {"R01" + Nom("Q") + "W1-2075A", "le temps « 1-2 »"},
        {"R01" + Nom("Q") + "W\x1b[1075A", "le temps « ?[1 »"},
        {"R01" + Nom("Q") + "\x1bY010075A", "la couleur du suiveur « ? »"},
        {"R01" + Nom("Q") + "W010075B\x9b" + std::string(50, 'e'),
         "le trait doit être W ou Z, pas « ? »"},
        {"R01" + Nom("Q") + "W010075BW" + std::string(49, 'e') + "\x1b", "la case 50 porte « ? »"},
        {"R01" + Nom("Q") + "W010075BW" + std::string(49, 'e'), "il manque la position"},
        {"R01" + Nom("Q") + "W010075BW" + std::string(49, 'e') + "b", "la case 50 porte « b »"},
        {"A" + Nom("Q"), "il manque le code d'acceptation"},
        {std::string("M00\x01\x02", 5), "« M00?? »"},
        // A field quoted goes to the log as the start does: no byte a terminal would obey.
        {"M0001281\x19"
         "0123",
         "la case d'arrivée « 1? »"},
        {"B012\x1b", "le trait « ? »"},
        {"R01" + Nom("Q") + "W010075B\x9b" + std::string(50, 'e'), "pas « ? »"},
        {"R01" + Nom("Q") + "W010075BW" + std::string(49, 'e') + "\x1b", "la case 50 porte « ? »"},
    };
    for (const auto& [texte, raison] : cas) {
        SCOPED_TRACE(texte);
        const auto lu = LireMessage(texte);
        ASSERT_TRUE(std::holds_alternative<std::string>(lu));
        // Only a fragment is looked for, so the wording around it may change without breaking the
        // row.
        EXPECT_NE(std::get<std::string>(lu).find(raison), std::string::npos)
            << std::get<std::string>(lu);
    }
}

// The request's time in minutes, whole or in fractions, as match makers write it and as a
// command line gives it.
TEST(DxpMessages, LeTempsSeLitEnMinutesEtSEcritEnTroisCaracteres) {
    // A time of zero is valid and differs from nullopt, which means refused. A point may come
    // first or last, as in “.25” and “10.”, but not alone, and a third decimal is refused.
    const struct {
        const char* texte;
        std::optional<int> centiemes;
    } lus[] = {
        {"005", 500},
        {".25", 25},
        {"2.5", 250},
        {"0.25", 25},
        {"10.", 1000},
        {"999", 99900},
        {"000", 0},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1.2.", std::nullopt},
        {"2.555", std::nullopt},
        {"1000", std::nullopt},
        {" 25", std::nullopt},
        {"-1", std::nullopt},
        {"1e2", std::nullopt},
    };
    for (const auto& [texte, centiemes] : lus) {
        SCOPED_TRACE(texte);
        EXPECT_EQ(LireMinutes(texte), centiemes);
    }
    // Writing cuts and never rounds up: 255 gives “2.5”, which reads back as 250, and 1050 gives
    // “010”, which reads back as 1000.
    const struct {
        int centiemes;
        const char* champ;
        const char* pourquoi;
    } ecrits[] = {
        {500, "005", "whole minutes"},
        {99900, "999", "the longest"},
        {250, "2.5", "tenths under ten minutes"},
        {25, ".25", "hundredths under a minute"},
        {5, ".05", "a leading zero kept among the hundredths"},
        {255, "2.5", "hundredths over a minute, cut to the tenth"},
        {1050, "010", "tenths over ten minutes, cut to the minute"},
    };
    for (const auto& [centiemes, champ, pourquoi] : ecrits) {
        SCOPED_TRACE(pourquoi);
        EXPECT_EQ(ChampMinutes(centiemes), champ);
    }
}

TEST(DxpMessages, UnCoupRecuEstLuParmiLesCoupsPermis) {
    // The squares taken are part of the move. From 31 to 35 a man can pass by 22, 33 and 44 over
    // 27, 28, 39 and 40, or by 42, 33 and 44 over 37, 38, 39 and 40; start and end alone would not
    // tell which.
    const struct {
        const char* fen;
        CoupDxp coup;
        bool permis;
        const char* pourquoi;
    } cas[] = {
        {"W:W31-50:B1-20", {0, 32, 28, {}}, true, "a step forward"},
        {"W:W31-50:B1-20", {0, 32, 23, {}}, false, "two squares away"},
        {"W:W31-50:B1-20", {0, 19, 23, {}}, false, "the other side's man"},
        {"W:W28:B23", {0, 28, 19, {23}}, true, "a capture with its piece"},
        {"W:W28:B23", {0, 28, 19, {}}, false, "a capture without its piece"},
        {"W:W28:B23", {0, 28, 19, {23, 23}}, false, "its piece given twice"},
        {"W:W28:B23", {0, 28, 19, {0}}, false, "a square 0 taken"},
        {"W:W31,41:B26,27,28,37,38,39,40",
         {0, 31, 35, {27, 28, 39, 40}},
         true,
         "one of two captures with the same start and end"},
        {"W:W31,41:B26,27,28,37,38,39,40",
         {0, 31, 35, {26, 28, 39, 40}},
         false,
         "pieces that neither takes"},
    };
    for (const auto& [fen, coup, permis, pourquoi] : cas) {
        SCOPED_TRACE(pourquoi);
        const auto legal = CoupLegal(coup, Fen(fen));
        EXPECT_EQ(legal.has_value(), permis);
        // EXPECT_EQ does not stop the test, so this guard keeps an empty optional from being
        // dereferenced, both for refused moves and after a failure.
        if (legal) {
            // The 0 is the first number of the message, which the legal move does not supply here;
            // it matches the 0 that each row carries.
            EXPECT_EQ(VersDxp(*legal, 0), coup);
        }
    }
}

} // namespace
