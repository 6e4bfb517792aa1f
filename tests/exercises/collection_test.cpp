/*
 * Tests the text file of exercises and the checks made on its contents. The first tests build a
 * file in memory, save it in a temporary folder and compare what the reader returns, be it
 * exercises or an error message. The later ones take the program's own collection: each line goes
 * through the line checker, one exercise of each difficulty is searched again, and a good exercise
 * is spoiled in several ways to see that the checker objects.
 */
#include "exercises/collection.h"
#include "exercises/verification.h"
#include "rules/outils.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Written as the writer writes it, so that a file reads back byte for byte.
const std::string Depart = Dames::EcrireFen(Dames::PositionDeDepart());

// A line of the file as the collection writes it, its sum left to the test.
std::string Fichier(const std::vector<std::string>& lignes, bool somme = true) {
    std::string texte = std::string(Exercices::EnteteCollection) + "\n";
    // A 64-bit FNV-1a sum: each byte is xored in, then the product wraps modulo 2^64, which
    // unsigned arithmetic guarantees. The header counts as well as the exercises, each line with
    // its newline; the closing sum line does not.
    std::uint64_t valeur = 0xcbf29ce484222325;
    const auto sommer = [&](const std::string& ligne) {
        for (const char c : ligne + '\n') {
            // Where char is signed, a byte from 0x80 up would be sign-extended and disturb the
            // high bits of the sum; the cast keeps it between 0 and 255.
            valeur ^= static_cast<unsigned char>(c);
            valeur *= 0x100000001b3;
        }
    };
    sommer(Exercices::EnteteCollection);
    for (const auto& ligne : lignes) {
        texte += ligne + "\n";
        sommer(ligne);
    }
    char hex[32];
    // Hexadecimal without leading zeros. The copy compared byte for byte in SeRelitTelleQuelle
    // must end with its sum in this same form.
    std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(valeur));
    if (somme) texte += "somme " + std::string(hex) + "\n";
    return texte;
}

// Saves the text under a fixed name, which the error messages are expected to quote, and returns
// the reader's message, or an empty string when the file is accepted. The file stays in the
// folder, so a test can read it again afterwards.
std::string Lire(const DossierTemporaire& dossier, const std::string& texte) {
    EcrireOctets(dossier / "exercices.txt", texte);
    const auto lue = Exercices::Collection::Lire(dossier / "exercices.txt");
    if (const auto* erreur = std::get_if<std::string>(&lue)) return *erreur;
    return "";
}

// What is written reads back the same, every field and move.
TEST(CollectionExercices, SeRelitTelleQuelle) {
    DossierTemporaire dossier;
    const std::string ligne = "7\t" + Depart + "\t2\t5\tdame\t32-28 19-23 28x19 14x23";
    EXPECT_EQ(Lire(dossier, Fichier({ligne})), "");
    const auto lue =
        std::get<Exercices::Collection>(Exercices::Collection::Lire(dossier / "exercices.txt"));
    ASSERT_EQ(lue.Tous().size(), 1u);
    const auto& exercice = lue.Tous()[0];
    EXPECT_EQ(exercice.id, 7);
    EXPECT_EQ(exercice.difficulte, 2);
    EXPECT_EQ(exercice.profondeur, 5);
    EXPECT_EQ(exercice.motif, Exercices::Motif::Dame);
    EXPECT_EQ(Exercices::NoterSolution(exercice),
              (std::vector<std::string>{"32-28", "19-23", "28x19", "14x23"}));
    ASSERT_TRUE(Exercices::Collection::Ecrire(dossier / "copie.txt", lue.Tous()));
    EXPECT_EQ(LireOctets(dossier / "copie.txt"), LireOctets(dossier / "exercices.txt"));
    // Trouver gives a pointer to the exercise held in the collection, not to a copy, and nullptr
    // for a number that is not there.
    EXPECT_EQ(lue.Trouver(7), &lue.Tous()[0]);
    EXPECT_EQ(lue.Trouver(8), nullptr);
}

// A damaged file is refused, saying where and why.
TEST(CollectionExercices, UnFichierEndommageEstRefuse) {
    const std::string bonne = "1\t" + Depart + "\t1\t3\tpieces\t32-28 18-23";
    const std::string fen = Depart + "\t";
    struct Cas {
        std::string texte;
        std::string message;
    } cas[] = {
        {"quadrelle-exercices 9\n", "ne sont pas des exercices de cette version"},
        {Fichier({bonne}, false), "sont tronqués"},
        {Fichier({bonne}) + "1\t" + fen + "\n", "somme de contrôle"},
        {Fichier({"1\t" + fen + "1\t3\tpieces"}), "ligne 2 : il faut six champs"},
        {Fichier({"x\t" + fen + "1\t3\tpieces\t32-28"}), "le numéro « x »"},
        {Fichier({"1\tW:W99:B1\t1\t3\tpieces\t32-28"}), "ligne 2 : "},
        {Fichier({"1\t" + fen + "6\t3\tpieces\t32-28"}), "la difficulté « 6 »"},
        {Fichier({"1\t" + fen + "1\t0\tpieces\t32-28"}), "la profondeur « 0 »"},
        {Fichier({"1\t" + fen + "1\t3\tpion\t32-28"}), "le motif « pion »"},
        {Fichier({"1\t" + fen + "1\t3\tpieces\t32-26"}), "le coup « 32-26 »"},
        {Fichier({"1\t" + fen + "1\t3\tpieces\t"}), "une solution sans coup"},
        {Fichier({bonne, bonne}), "ligne 3 : le numéro 1 est déjà pris"},
    };
    DossierTemporaire dossier;
    for (const Cas& c : cas) {
        const std::string message = Lire(dossier, c.texte);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.texte << "\n→ " << message;
        EXPECT_NE(message.find("« exercices.txt »"), std::string::npos) << message;
    }
    // With no header at all, an empty file is refused in the same words as one with another
    // version's header.
    EXPECT_NE(Lire(dossier, "").find("cette version"), std::string::npos);
}

// The collection the program comes with: a thousand exercises at least, each of its lines
// still legal and winning, and every difficulty present.
TEST(CollectionExercices, CelleDuProgrammeTient) {
    const auto lue = Exercices::CollectionDuProgramme();
    ASSERT_TRUE(std::holds_alternative<Exercices::Collection>(lue)) << std::get<std::string>(lue);
    const auto& tous = std::get<Exercices::Collection>(lue).Tous();
    EXPECT_GE(tous.size(), 1000u);
    std::map<int, int> parDifficulte;
    for (const auto& exercice : tous) {
        ++parDifficulte[exercice.difficulte];
        const auto faute = Exercices::VerifierLigne(exercice, &Finales::TablesCommunes());
        // What follows << is evaluated only when the expectation fails, and then faute does hold a
        // message to dereference.
        EXPECT_FALSE(faute) << exercice.id << " : " << *faute;
    }
    // A difficulty that no exercise has is missing from the map; operator[] adds it with a count
    // of 0, which fails the comparison.
    for (int d = Exercices::DifficulteMin; d <= Exercices::DifficulteMax; ++d)
        EXPECT_GT(parDifficulte[d], 0) << "difficulté " << d;
}

// A sample searched again as the finder did, one of each difficulty: the same solution, depth
// and motif (the whole collection: quadrelle_exercices --verifier ... --a-fond).
TEST(CollectionExercices, UnEchantillonSeRetrouveAFond) {
    const auto lue = Exercices::CollectionDuProgramme();
    ASSERT_TRUE(std::holds_alternative<Exercices::Collection>(lue));
    std::map<int, const Exercices::Exercice*> echantillon;
    // emplace leaves a key already present alone, so the first exercise of each difficulty is
    // kept: difficulties 2, 2, 3 would give the first 2 and the 3. The pointers lead into lue,
    // which must live as long as the sample.
    for (const auto& exercice : std::get<Exercices::Collection>(lue).Tous())
        echantillon.emplace(exercice.difficulte, &exercice);
    Expert::Moteur moteur(16);
    moteur.UtiliserLivre(nullptr);
    Exercices::Chercheur chercheur(moteur, &Finales::TablesCommunes(), {});
    for (const auto& [difficulte, exercice] : echantillon) {
        const auto faute =
            Exercices::VerifierAFond(*exercice, chercheur, &Finales::TablesCommunes());
        EXPECT_FALSE(faute) << exercice->id << " : " << *faute;
    }
}

// What the checker catches in a line once good: each fault changed into it.
TEST(CollectionExercices, LeVerificateurVoitLesFautes) {
    const auto lue = Exercices::CollectionDuProgramme();
    ASSERT_TRUE(std::holds_alternative<Exercices::Collection>(lue));
    const auto& tous = std::get<Exercices::Collection>(lue).Tous();
    ASSERT_FALSE(tous.empty());
    const Exercices::Exercice bon = tous.front();
    const auto tables = &Finales::TablesCommunes();
    ASSERT_FALSE(Exercices::VerifierLigne(bon, tables));
    auto court = bon;
    court.solution.pop_back();
    // The first move is added again after the gain. The expected message speaks of the gain
    // already made, not of whether the extra move is legal.
    auto long_ = bon;
    long_.solution.push_back(long_.solution.front());
    auto difficile = bon;
    // Goes to the next difficulty and brings the highest round to 1, so the value stays in range
    // yet differs from the true one: with a maximum of 5, 2 becomes 3 and 5 becomes 1.
    difficile.difficulte = bon.difficulte % Exercices::DifficulteMax + 1;
    auto force = bon;
    force.position = Fen("W:W28:B22,23");
    // The old moves belong to another position, so they are dropped; the complaint must be about
    // the capture due, not the missing solution.
    force.solution = {};
    struct Cas {
        const char* quoi;
        Exercices::Exercice exercice;
        const char* message;
    } cas[] = {
        {"the gain's capture taken away", court, ""},
        {"a move past the gain", long_, "le gain est fait dès le coup"},
        {"another difficulty", difficile, "la difficulté"},
        {"a capture due", force, "forcé"},
    };
    for (const Cas& c : cas) {
        const auto faute = Exercices::VerifierLigne(c.exercice, tables);
        ASSERT_TRUE(faute) << c.quoi;
        EXPECT_NE(faute->find(c.message), std::string::npos) << c.quoi << " : " << *faute;
    }
}

} // namespace
