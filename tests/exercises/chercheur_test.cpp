/*
 * Tests how exercises are looked for and how one is played through. One searcher, built on an
 * engine without its opening book and on the common endgame tables, examines positions that hold
 * no exercise and must give the expected reason. Then a line of a collection is read into an
 * exercise, and a session is taken through it move by move up to the gain and one move beyond.
 */
#include "endgames/tables.h"
#include "exercises/chercheur.h"
#include "exercises/collection.h"
#include "exercises/seance.h"
#include "rules/outils.h"

#include <gtest/gtest.h>

namespace {

Exercices::Chercheur& LeChercheur() {
    // Both statics are built on the first call and shared afterwards. The engine is declared
    // first, so it is destroyed after the searcher that was built on it.
    static Expert::Moteur moteur(16);
    static Exercices::Chercheur chercheur(moteur, &Finales::TablesCommunes(), {});
    moteur.UtiliserLivre(nullptr);
    return chercheur;
}

// Positions that hold no exercise, each for its reason.
TEST(ChercheurExercices, CeQuiNEstPasUnExercice) {
    struct Cas {
        const char* fen;
        const char* raison;
    } cas[] = {
        {"W:W28:B22,23", "forcé"},        // a capture is due
        {"W:W46:B1", "forcé"},            // one legal move
        {"W:W31-50:B1-20", "aucun gain"}, // the opening: nothing to win
    };
    for (const Cas& c : cas) {
        const auto examen = LeChercheur().Examiner(Fen(c.fen));
        ASSERT_TRUE(std::holds_alternative<std::string>(examen)) << c.fen;
        EXPECT_NE(std::get<std::string>(examen).find(c.raison), std::string::npos)
            << c.fen << " : " << std::get<std::string>(examen);
    }
}

// A line of four plies, solved through: a wrong move refused and counted, a right one answered
// by the line's reply, the hint the next move, and the end said.
TEST(SeanceExercice, SeJoueJusquAuGain) {
    const auto lu = Exercices::Collection::LireLigne(
        "1\tW:W31-50:B1-20\t2\t3\tpieces\t32-28 19-23 28x19 14x23");
    ASSERT_TRUE(std::holds_alternative<Exercices::Exercice>(lu));
    const auto& exercice = std::get<Exercices::Exercice>(lu);
    Exercices::Seance seance(exercice);
    // Reads the notation against the session's current position, so a move can be asked for only
    // once it is legal there: 28x19 has a man to take only after 32-28 19-23. If the text gives no
    // move, std::get throws and the test fails.
    const auto coup = [&](const char* texte) {
        return std::get<Dames::Coup>(
            Dames::LireCoup(texte, seance.Actuelle(), Dames::Regles::Officielles));
    };
    EXPECT_EQ(seance.Indice(), exercice.solution[0]);
    EXPECT_EQ(seance.Repliques(),
              (std::vector<Dames::Coup>{exercice.solution[1], exercice.solution[3]}));
    // 33-28 is legal but is not the line's move, so the board must stay as it was and only the
    // fault count goes up.
    const auto faux = seance.Jouer(coup("33-28"));
    EXPECT_EQ(faux.verdict, Exercices::Seance::Verdict::Faux);
    EXPECT_EQ(seance.Actuelle(), exercice.position);
    EXPECT_EQ(seance.Fautes(), 1);
    EXPECT_TRUE(seance.EstJuste(coup("32-28")));
    const auto juste = seance.Jouer(coup("32-28"));
    EXPECT_EQ(juste.verdict, Exercices::Seance::Verdict::Juste);
    EXPECT_EQ(juste.replique, exercice.solution[1]);
    EXPECT_EQ(seance.Indice(), exercice.solution[2]);
    EXPECT_EQ(seance.Repliques(), std::vector<Dames::Coup>{exercice.solution[3]});
    // The last right move still brings its reply: 28x19 takes a black man, 14x23 takes it back,
    // and the final board has nineteen men on each side.
    const auto fin = seance.Jouer(coup("28x19"));
    EXPECT_EQ(fin.verdict, Exercices::Seance::Verdict::Resolu);
    EXPECT_EQ(fin.replique, exercice.solution[3]);
    EXPECT_TRUE(seance.Resolue());
    EXPECT_EQ(Dames::EcrireFen(seance.Actuelle()),
              "W:W31,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50:B1,2,3,4,5,6,7,8,9,10,"
              "11,12,13,15,16,17,18,20,23");
    // Once solved, the session keeps its verdict, and a move outside the line no longer counts as
    // a fault.
    EXPECT_EQ(seance.Jouer(coup("33-28")).verdict, Exercices::Seance::Verdict::Resolu);
    EXPECT_EQ(seance.Fautes(), 1);
}

} // namespace
