/*
 * Drives PDN through reading, replaying and writing. LirePdn or LireFenOuPdn turns text into a
 * list of PartiePdn, whose moves are still text; PartieJouee or Rejouer plays one of them into
 * legal moves; EcrirePdn turns the result back into text. The helpers Parties, Jouee and Refus run
 * the first stages and unwrap the variants, whose other alternative is an error string, so that
 * the tests deal with plain values. Some tests look at one stage alone, others at the round trip,
 * where the game read back must agree with the one written.
 */
#include "rules/outils.h"
#include "rules/pdn.h"
#include "support/fichiers.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace {

using namespace Dames;

// ADD_FAILURE marks the test as failed without stopping it, and the caller then gets an empty
// list, so taking an element needs a look at the size first. The variant is not const so that the
// list can be moved out of it.
std::vector<PartiePdn> Parties(std::string_view texte) {
    auto lues = LirePdn(texte);
    if (const auto* erreur = std::get_if<std::string>(&lues)) ADD_FAILURE() << *erreur;
    auto* parties = std::get_if<std::vector<PartiePdn>>(&lues);
    return parties ? std::move(*parties) : std::vector<PartiePdn>{};
}

// The first game of the text played to its end; a refusal fails the test.
Partie Jouee(std::string_view texte) {
    const auto parties = Parties(texte);
    if (parties.empty()) return {};
    auto partie = PartieJouee(parties.front());
    if (const auto* erreur = std::get_if<std::string>(&partie)) ADD_FAILURE() << *erreur;
    auto* jouee = std::get_if<Partie>(&partie);
    return jouee ? std::move(*jouee) : Partie{};
}

// Why the text, or its first game, cannot be played.
std::string Refus(std::string_view texte) {
    // Goes through LireFenOuPdn, not Parties, so that a refusal is an answer and not a failure,
    // and so that a FEN alone or an empty text can be judged too. A fault found in reading comes
    // before one found in playing, and only the first game is played.
    const auto lues = LireFenOuPdn(texte);
    if (const auto* erreur = std::get_if<std::string>(&lues)) return *erreur;
    const auto partie = PartieJouee(std::get<std::vector<PartiePdn>>(lues).front());
    if (const auto* erreur = std::get_if<std::string>(&partie)) return *erreur;
    // Equal to none of the expected messages, so a text accepted by mistake shows up as this word
    // in the failed comparison.
    return "(jouée)";
}

// Games from real play, masters' typed from the analyses of their rounds (the score as
// published; the final positions worked out by hand square by square), two of our own
// played under the game's own rules, each with a capture the official rules forbid, and one
// of our expert's with a king's capture written with only some of its turns: each
// replays to its final position, and what the game writes of it reads back as the same game
// and is written again to the same text.
TEST(Pdn, LesPartiesJoueesSeRejouentEtSeRelisent) {
    struct Cas {
        const char* fichier;
        // Counted over both sides: 72 is 36 moves of each, and the odd 13 means that the side that
        // began also moved last.
        std::size_t demiCoups;
        const char* finale;
        const char* resultat;
    } cas[] = {
        {"schwarzman_chizhov_2007.pdn",
         72,
         "W:W25,27,28,32,33,34,35,37,38,39,42:B1,8,13,14,15,16,18,19,21,23,24",
         "0-2"},
        {"georgiev_chizhov_2013.pdn",
         36,
         "W:W28,30,31,33,35,36,37,38,39,40,41,42,43,45,46,48:"
         "B2,3,4,7,8,9,12,13,15,16,18,19,20,21,24,26",
         "2-0"},
        {"classique_ouverture.pdn",
         30,
         "W:W31,32,36,38,42,43,44,45,46,47,48,49,50:B1-5,8,9,15-17",
         "2-0"},
        {"classique_fen.pdn", 13, "W:W21,28,37,38,K42:B12,18,K35", "1-1"},
        {"chemins/expert_tournant.pdn", 16, "W:WK21,33,38,44:BK5,14,18,41", "*"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        const Partie partie = Jouee(LireOctets(Fixture(std::string("pdn/") + c.fichier)));
        EXPECT_EQ(partie.coups.size(), c.demiCoups);
        EXPECT_EQ(partie.Finale(), Fen(c.finale));
        EXPECT_EQ(partie.resultat, c.resultat);

        // The file itself is not compared with what is written, for its text need not be in the
        // writer's form. The first writing is the reference: it must read back to the same start,
        // moves and result, and a second writing must not change a character.
        const std::string ecrite = EcrirePdn(partie);
        const Partie relue = Jouee(ecrite);
        EXPECT_EQ(relue.depart, partie.depart);
        EXPECT_EQ(relue.coups, partie.coups);
        EXPECT_EQ(relue.resultat, partie.resultat);
        EXPECT_EQ(EcrirePdn(relue), ecrite);
    }
}

// What the reader sets aside or reads in each of the forms files use.
TEST(Pdn, LesFormesDuTexte) {
    struct Cas {
        const char* quoi;
        // The byte-order mark stands in a literal of its own because a hex escape takes in all the
        // hex digits that follow it: joined to the rest, the 1 of the move number would become
        // part of the last escape.
        std::string texte;
        std::vector<std::string> coups;
        // The result in the form the reader gives it: 1-0 becomes 2-0 and 0-1 becomes 0-2. An
        // empty string means that the text ended without one, which is kept apart from a written
        // *.
        const char* fin;
    } cas[] = {
        {"numbers stuck to the moves", "1.32-28 19-23 2.28x19 *", {"32-28", "19-23", "28x19"}, "*"},
        {"Black's number", "1. 32-28 1... 19-23 2-0", {"32-28", "19-23"}, "2-0"},
        {"Black's number apart", "1. 32-28 1. ... 19-23 2-0", {"32-28", "19-23"}, "2-0"},
        {"marks and numeric annotations",
         "1. 32-28! 19-23?! $4 2. 28x19!! 1-1",
         {"32-28", "19-23", "28x19"},
         "1-1"},
        {"comments and rest-of-line comments",
         "1. 32-28 {good, 19-23 is} 19-23 ; 18-23 was better\n2. 28x19 0-2",
         {"32-28", "19-23", "28x19"},
         "0-2"},
        {"nested variations",
         "1. 32-28 (1. 33-28 (1. 34-29) {x)} 18-23) 19-23 *",
         {"32-28", "19-23"},
         "*"},
        {"an escaped line", "% program data\n1. 32-28 *", {"32-28"}, "*"},
        {"one point a win", "1. 32-28 1-0", {"32-28"}, "2-0"},
        {"the other side's point", "1. 32-28 0-1", {"32-28"}, "0-2"},
        {"both lost", "1. 32-28 0-0", {"32-28"}, "0-0"},
        {"no result", "1. 32-28 19-23", {"32-28", "19-23"}, ""},
        {"CR LF",
         "[Event \"e\"]\r\n\r\n1. 32-28 19-23\r\n2. 28x19 *\r\n",
         {"32-28", "19-23", "28x19"},
         "*"},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "1. 32-28 *",
         {"32-28"},
         "*"},
    };
    for (const Cas& c : cas) {
        const auto parties = Parties(c.texte);
        ASSERT_EQ(parties.size(), 1u) << c.quoi;
        // Only the main line is compared, so moves in comments and variations must not appear in
        // it. In the nested row the inner variation closes after 34-29, the bracket in {x)}
        // belongs to the comment, and the one after 18-23 closes the outer variation, which leaves
        // 32-28 and 19-23.
        EXPECT_EQ(parties[0].ligne.Textes(), c.coups) << c.quoi;
        EXPECT_EQ(parties[0].fin, c.fin) << c.quoi;
    }
}

// The same names come in both encodings and must come out as UTF-8. In Latin-1 ê is the single
// byte EA; in UTF-8 that byte opens a sequence of three, which the letter t cannot continue, so
// the text cannot be taken for UTF-8. Inside a value, a backslash makes the next quote or
// backslash an ordinary character.
TEST(Pdn, EtiquettesUtf8OuLatin1) {
    struct Cas {
        const char* quoi;
        std::string texte;
        std::vector<Etiquette> etiquettes;
    } cas[] = {
        {"UTF-8",
         "[Event \"F\xC3\xAAte\"]\n[Site \"Ath\xC3\xA8nes\"] *",
         {{"Event", "Fête"}, {"Site", "Athènes"}}},
        {"Latin-1, converted",
         "[Event \"F\xEAte\"]\r\n[Site \"Ath\xE8nes\"]\r\n*",
         {{"Event", "Fête"}, {"Site", "Athènes"}}},
        {"escapes",
         "[Event \"le \\\"grand\\\" \\\\ tournoi\"] *",
         {{"Event", "le \"grand\" \\ tournoi"}}},
        {"blanks inside the brackets", "[ Round   \"3\" ] *", {{"Round", "3"}}},
    };
    for (const Cas& c : cas) {
        const auto parties = Parties(c.texte);
        ASSERT_EQ(parties.size(), 1u) << c.quoi;
        EXPECT_EQ(parties[0].etiquettes, c.etiquettes) << c.quoi;
    }
}

// Each game ends at its result, or where the tags of the next begin.
TEST(Pdn, PlusieursParties) {
    const auto parties = Parties(LireOctets(Fixture("pdn/plusieurs.pdn")));
    ASSERT_EQ(parties.size(), 4u);
    EXPECT_EQ(parties[0].Valeur("Event"), "Quatre parties");
    EXPECT_EQ(parties[0].fin, "2-0");
    EXPECT_EQ(parties[1].Valeur("Event"), "Un coup de trop");
    // Without tags of its own, this game is split from the one before it by that game's result
    // alone.
    EXPECT_EQ(parties[2].etiquettes, std::vector<Etiquette>{});
    EXPECT_EQ(parties[2].ligne.coups.size(), 7u);
    // Squares 1 to 21 make one black man more than a FEN allows, yet the game is in the list:
    // LirePdn keeps the tag's value as text without judging it, so a bad position does not cost
    // the other games of the file.
    EXPECT_EQ(parties[3].Valeur("FEN"), "W:W31-50:B1-21");

    const auto sansResultat = Parties("[Event \"a\"]\n1. 32-28\n[Event \"b\"]\n1. 33-28 *");
    ASSERT_EQ(sansResultat.size(), 2u);
    EXPECT_EQ(sansResultat[0].ligne.Textes(), std::vector<std::string>{"32-28"});
    EXPECT_EQ(sansResultat[1].Valeur("Event"), "b");
}

// The start: the opening position, or the FEN tag with or without SetUp; a FEN alone is a
// game with no move that starts there.
TEST(Pdn, LeDepart) {
    struct Cas {
        const char* quoi;
        const char* texte;
        const char* depart;
    } cas[] = {
        {"no FEN tag", "1. 32-28 *", "W:W31-50:B1-20"},
        {"FEN with SetUp",
         "[SetUp \"1\"]\n[FEN \"B:W31-50:B1-20\"]\n1... 19-23 *",
         "B:W31-50:B1-20"},
        {"FEN without SetUp", "[FEN \"W:WK46:B1\"]\n1. 46-37 *", "W:WK46:B1"},
        {"a FEN alone", " B:W31,32:B1,2. ", "B:W31,32:B1,2"},
    };
    // Both forms arrive as a list of games, so a FEN alone, with its blanks and full stop, takes
    // the same path to PartieJouee as a game with tags.
    for (const Cas& c : cas) {
        const auto lues = LireFenOuPdn(c.texte);
        ASSERT_TRUE(std::holds_alternative<std::vector<PartiePdn>>(lues)) << c.quoi;
        const auto partie = PartieJouee(std::get<std::vector<PartiePdn>>(lues).front());
        ASSERT_TRUE(std::holds_alternative<Partie>(partie)) << c.quoi;
        EXPECT_EQ(std::get<Partie>(partie).depart, Fen(c.depart)) << c.quoi;
    }
}

// Bad input is refused with the reason, naming the move, the tag or the line at fault.
TEST(Pdn, RefusClairs) {
    struct Cas {
        const char* quoi;
        // A std::string because one row holds a NUL byte. That row gives its length, 23: twenty
        // characters, the NUL and two more, since without it the constructor would stop at the
        // NUL. The row of blanks one byte over TailleMaxPdn expects the message about size, not
        // the one about an empty text, so the size has to be checked first.
        std::string texte;
        // Move numbers follow the side that began: 23x32 is the sixth half-move of a game White
        // opened, so Black's move 3. When Black opens, move 1 is Black's alone and White's answer
        // is already move 2.
        std::string message;
    } cas[] = {
        {"an illegal move of Black",
         "1. 32-28 19-23 2. 28x19 14x23 3. 37-32 23x32 *",
         "Coup 3 des Noirs : « 23x32 » n'est pas un coup permis dans cette position."},
        {"an illegal first move of Black",
         "[FEN \"B:W31-50:B1-20\"]\n1... 32-28 *",
         "Coup 1 des Noirs : « 32-28 » n'est pas un coup permis dans cette position."},
        {"Black moving first, White's answer",
         "[FEN \"B:W31-50:B1-20\"]\n1... 19-23 2. 23-28 *",
         "Coup 2 des Blancs : « 23-28 » n'est pas un coup permis dans cette position."},
        {"a square out of 1-50",
         "1. 51-46 *",
         "Coup 1 des Blancs : « 51-46 » : la case 51 n'existe pas (de 1 à 50)."},
        {"no move",
         "1. Ke4 *",
         "Coup 1 des Blancs : « Ke4 » n'est pas un coup : on écrit 32-28 pour un déplacement, "
         "28x19 pour une prise."},
        {"a capture by start and end taking different pieces",
         "[FEN \"W:WK24:B11,12,18,19\"]\n1. 24x6 *",
         "Coup 1 des Blancs : « 24x6 » ne dit pas quelles pièces prendre : écrivez 24x8x17x6 ou "
         "24x13x22x6."},
        {"a man on its crowning row",
         "[FEN \"W:W3,31:B20\"]\n*",
         "Étiquette FEN, pièces blanches : le pion de la case 3 est déjà sur la rangée où il "
         "devient dame."},
        {"more than twenty pieces a side",
         "[FEN \"W:W21-41:B1-10\"]\n*",
         "Étiquette FEN, pièces blanches : 21 pièces, 20 au plus."},
        {"a FEN alone, at fault",
         "W:W31-50:B1-20:B4",
         "FEN : il faut trois champs séparés par « : », le trait, les blancs et les noirs, pas 4."},
        {"another game",
         "[GameType \"21\"]\n1. 32-28 *",
         "Étiquette GameType : « 21 » n'est pas le jeu de dames international (20)."},
        {"rules unknown",
         "[Regles \"turques\"]\n1. 32-28 *",
         "Étiquette Regles : « turques » ne nomme pas des règles du jeu (officielles ou "
         "classiques)."},
        {"no result",
         "[Result \"3-0\"]\n*",
         "Étiquette Result : « 3-0 » n'est pas un résultat (2-0, 1-1, 0-2, 0-0 ou *)."},
        {"an empty text", " \r\n\t", "Le texte est vide : ni position FEN ni partie PDN."},
        {"comments only",
         "{nothing} ; else",
         "Ce texte ne contient aucune partie : ni étiquette ni coup."},
        {"a NUL byte",
         std::string("[Event \"a\"]\n1. 32-28\0 *", 23),
         "Ligne 2 : l'octet 0x00 n'a pas sa place dans un texte ; ce n'est pas du PDN."},
        {"a control code",
         "1. 32-28 \x1B *",
         "Ligne 1 : l'octet 0x1B n'a pas sa place dans un texte ; ce n'est pas du PDN."},
        {"a text too large",
         std::string(TailleMaxPdn + 1, ' '),
         "Le texte fait 4,0 Mo (4\u00A0194\u00A0305 octets) : des parties PDN en font bien moins "
         "(4 Mo au plus, soit 4\u00A0194\u00A0304 octets)."},
        {"more games than a file of real ones holds",
         [] {
             std::string parties;
             for (std::size_t k = 0; k <= MaxPartiesPdn; ++k) parties += "*\n";
             return parties;
         }(),
         "Ligne 100001 : le texte a plus de 100\u00A0000 parties : un recueil de parties en "
         "tient bien moins."},
        {"more moves than a game holds",
         "[FEN \"W:WK46:BK1\"]\n" +
             [] {
                 std::string coups;
                 // One half-move past the limit. White's king has left 46 after the first, so the
                 // third would be refused as illegal if it were played; the expected message shows
                 // that the length is checked before the replay.
                 for (std::size_t k = 0; k <= MaxDemiCoupsPdn; ++k)
                     coups += k % 2 ? "1-6 " : "46-41 ";
                 return coups;
             }() +
             "*",
         "La partie a plus de 10\u00A0000 coups : une partie jouée en a bien moins."},
        {"a square of a thousand digits",
         "1. " + std::string(1000, '7') + "-28 *",
         "Coup 1 des Blancs : « " + std::string(60, '7') + "… » : la case " + std::string(12, '7') +
             "… n'existe pas (de 1 à 50)."},
        {"a move of three hundred squares, quoted by its beginning",
         [] {
             std::string coup = "1. 28";
             for (int k = 1; k < 300; ++k) coup += "x28";
             return coup + " *";
         }(),
         [] {
             std::string debut;
             // Twenty times three characters is 60, the length at which a quoted move is cut, as
             // in the row of a thousand digits. The square number in that row is cut sooner, after
             // 12 digits.
             for (int k = 0; k < 20; ++k) debut += "28x";
             return "Coup 1 des Blancs : « " + debut +
                    "… » n'est pas un coup permis dans cette position.";
         }()},
        {"a comment left open",
         "1. 32-28\n{ 19-23 *",
         "Ligne 2 : le commentaire « { » n'est jamais fermé."},
        {"a variation left open",
         "1. 32-28\n\n(1. 33-28 *",
         "Ligne 3 : la variante « ( » n'est jamais fermée."},
        {"a variation that follows no move",
         "[Event \"e\"]\n(1. 33-28) 1. 32-28 *",
         "Ligne 2 : une variante « ( » ne suit aucun coup."},
        {"a result inside a variation closed after it",
         "1. 32-28 (1. 33-28 2-0) *",
         "Ligne 1 : le résultat « 2-0 » est dans une variante."},
        {"variations nested past reason",
         [] {
             std::string texte;
             // One opening more than the depth allowed, and none closed. A move stands before each
             // bracket because a variation must follow one. The message is about depth and not
             // about an open variation, so the limit has to act before the end of the text is
             // reached.
             for (int k = 0; k <= ProfondeurMaxVariantes; ++k) texte += "32-28 (";
             return texte;
         }(),
         "Ligne 1 : les variantes s'emboîtent plus de 64 fois : une partie annotée en a bien "
         "moins."},
        {"an annotation that follows no move",
         "$1 1. 32-28 *",
         "Ligne 1 : l'annotation « $1 » ne suit aucun coup."},
        {"a mark no annotator writes",
         "1. 32-28!!! *",
         "Ligne 1 : « !!! » n'est pas une annotation : !, ?, !!, ??, !? ou ?!."},
        {"a numeric annotation out of range",
         "1. 32-28 $256 *",
         "Ligne 1 : « $256 » n'est pas une annotation numérique ($0 à $255)."},
        {"a numeric annotation that is no number",
         "1. 32-28 $a *",
         "Ligne 1 : « $a » n'est pas une annotation numérique ($0 à $255)."},
        {"a move number past any game",
         "9999999999. 32-28 *",
         "Ligne 1 : « 9999999999 » n'est pas un numéro de coup (de 1 à 100\u00A0000)."},
        {"a variation never opened",
         "1. 32-28 ) *",
         "Ligne 1 : « ) » ferme une variante qui n'a pas été ouverte."},
        {"a tag without quotes",
         "[Event Tournoi]\n*",
         "Ligne 1 : une étiquette s'écrit [Nom \"valeur\"]."},
        {"a tag's value left open",
         "[Event \"Tournoi]\n*",
         "Ligne 1 : la valeur de l'étiquette Event n'est pas fermée."},
        {"a tag left open",
         "[Event \"Tournoi\"\n1. 32-28 *",
         "Ligne 2 : l'étiquette Event n'est pas fermée par « ] »."},
    };
    for (const Cas& c : cas) EXPECT_EQ(Refus(c.texte), c.message) << c.quoi;
}

// A replay stops at the first move refused and keeps what came before.
TEST(Pdn, LeRejeuSArreteAuPremierRefus) {
    const auto parties = Parties("1. 32-28 19-23 2. 28x19 14x23 3. 37-32 23x32 4. 31-27 *");
    const auto rejouee = Rejouer(parties.front());
    // A refused move does not turn the whole result into an error: Rejouer still gives a
    // PartieRejouee, with the moves played so far and the refusal beside them, where PartieJouee
    // gives a message instead.
    ASSERT_TRUE(std::holds_alternative<PartieRejouee>(rejouee));
    const PartieRejouee& partie = std::get<PartieRejouee>(rejouee);
    EXPECT_EQ(partie.partie.coups.size(), 5u);
    ASSERT_TRUE(partie.refus.has_value());
    // White's man that took on 19 was retaken by 14x23, so 28 is empty and 23x32 has nothing to
    // jump. It is the sixth half-move, after the five that were kept.
    EXPECT_EQ(partie.refus->numero, 3);
    EXPECT_EQ(partie.refus->camp, Camp::Noir);
    EXPECT_EQ(partie.refus->texte, "23x32");
}

// A game of the game's own rules says so in its tag, and its moves read back under them:
// Black's 12x3 takes the man on 8 alone, where the official rules go from 12 to 3 too, taking
// five men.
TEST(Pdn, UnePartieDesReglesDuJeuSeRelitSousCesRegles) {
    Partie partie;
    partie.depart = Fen("B:W8,17,18,27,28:B12");
    partie.regles = Regles::Classiques;
    ListeCoups coups;
    GenererCoups(partie.depart, Regles::Classiques, coups);
    // Two captures go from 12 to 3. One takes 8 and stops; the other goes round over 21, 32, 23
    // and 12 again, taking 17, 27, 28 and 18 before 8. Start and end do not tell them apart, so
    // the number taken does.
    const auto unPion = std::find_if(coups.begin(), coups.end(), [](const Coup& coup) {
        return coup.arrivee == BitDeCase(3) && coup.NbPrises() == 1;
    });
    ASSERT_NE(unPion, coups.end());
    partie.coups = {*unPion};

    const std::string texte = EcrirePdn(partie);
    EXPECT_NE(texte.find("[GameType \"20\"]\n[Regles \"classiques\"]\n"), std::string::npos)
        << texte;
    const Partie relue = Jouee(texte);
    // Four white men are left because one was taken; the longer capture would have left none.
    // Black's piece on 3 is still a man, as its crowning row is 46 to 50.
    EXPECT_EQ(relue.Finale(), Fen("W:W17,18,27,28:B3"));
    EXPECT_EQ(relue.regles, Regles::Classiques);
    EXPECT_EQ(EcrirePdn(relue), texte);
}

// Games of random legal moves, from a graine, under each rules: from the opening, from kings
// among men, and from a man that takes one piece or five on the same start and end. Each,
// written as the game writes it, reads back move for move to its own position.
TEST(Pdn, LesPartiesAuHasardSeRelisent) {
    // 200 graines, three starts and two sets of rules make 1200 games. The limit in half-moves is
    // needed because no draw rule is applied here and kings could go on without end.
    constexpr int Graines = 200, DemiCoupsMax = 160;
    for (Regles regles : {Regles::Officielles, Regles::Classiques})
        for (const char* depart :
             {"W:W31-50:B1-20", "W:WK46,K48,K50,31-40:BK1,K3,K5,11-20", "B:W8,17,18,27,28:B12"})
            for (int graine = 0; graine < Graines; ++graine) {
                SCOPED_TRACE(std::string(depart) + ", graine " + std::to_string(graine) +
                             (regles == Regles::Classiques ? ", classiques" : ", officielles"));
                // The standard fixes the sequence of std::mt19937 for a given seed, and the
                // remainder taken below is plain arithmetic, so the graine named in a failure
                // draws the same numbers again on another platform. A standard distribution would
                // not promise that.
                std::mt19937 hasard(static_cast<std::uint32_t>(graine));
                Partie partie;
                partie.depart = Fen(depart);
                partie.regles = regles;
                Position position = partie.depart;
                ListeCoups coups;
                for (int k = 0; k < DemiCoupsMax; ++k) {
                    GenererCoups(position, regles, coups);
                    // A side without a move ends the game. This must come before the draw, where
                    // an empty list would mean a remainder by zero.
                    if (coups.EstVide()) break;
                    partie.coups.push_back(coups[static_cast<int>(
                        hasard() % static_cast<std::uint32_t>(coups.Taille()))]);
                    position.Jouer(partie.coups.back());
                }
                const Partie relue = Jouee(EcrirePdn(partie));
                EXPECT_EQ(relue.coups, partie.coups);
                // The position was carried along by Jouer while the moves were drawn, so the
                // reread game is checked against a board that has not passed through the text.
                EXPECT_EQ(relue.Finale(), position);
            }
}

// The game's PDN: the tags in order, unknown ones "?", the FEN tag only away from the
// opening, Black's first move as 1..., other tags after, lines of at most 80 characters.
TEST(Pdn, CeQueLeJeuEcrit) {
    // The tags come in out of order, and the result only after the moves. The writer has to put
    // them in place, fill the missing ones, take Result from the final 2-0 and escape the quotes
    // in Event again.
    Partie depuisFen =
        Jouee("[Black \"Quadrelle niveau 3\"]\n[Event \"L'\\\"essai\\\"\"]\n"
              "[Annotator \"moi\"]\n[FEN \"B:W28,32,37,38,43,K48:BK1,12,13,17,19,24\"]\n"
              "1... 17-21 2. 43-39 19-23 3. 28x30 1-7 2-0");
    EXPECT_EQ(EcrirePdn(depuisFen),
              "[Event \"L'\\\"essai\\\"\"]\n"
              "[Site \"?\"]\n"
              "[Date \"????.??.??\"]\n"
              "[Round \"?\"]\n"
              "[White \"?\"]\n"
              "[Black \"Quadrelle niveau 3\"]\n"
              "[Result \"2-0\"]\n"
              "[GameType \"20\"]\n"
              "[FEN \"B:W28,32,37,38,43,K48:BK1,12,13,17,19,24\"]\n"
              "[Annotator \"moi\"]\n"
              "\n"
              "1... 17-21 2. 43-39 19-23 3. 28x30 1-7 2-0\n");

    const Partie longue = Jouee(LireOctets(Fixture("pdn/schwarzman_chizhov_2007.pdn")));
    const std::string texte = EcrirePdn(longue);
    EXPECT_EQ(texte.find("[FEN"), std::string::npos);
    std::istringstream lignes(texte);
    for (std::string ligne; std::getline(lignes, ligne);) {
        EXPECT_LE(ligne.size(), 80u) << ligne;
        // A line break has to replace the space between two moves, not follow it.
        EXPECT_FALSE(ligne.ends_with(' ')) << ligne;
    }
}

} // namespace
