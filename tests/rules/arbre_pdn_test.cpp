#include "rules/pdn.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Dames;

std::vector<PartiePdn> Parties(std::string_view texte) {
    auto lues = LirePdn(texte);
    if (const auto* erreur = std::get_if<std::string>(&lues)) ADD_FAILURE() << *erreur;
    auto* parties = std::get_if<std::vector<PartiePdn>>(&lues);
    return parties ? std::move(*parties) : std::vector<PartiePdn>{};
}

// Every PDN file of the fixtures, read and written, reads back as the same games, with all
// their comments, annotations and variations; the annotated one, written as the game writes,
// is written again byte for byte.
TEST(ArbrePdn, ToutFichierFaitLAllerRetour) {
    std::vector<std::filesystem::path> fichiers;
    for (const auto& entree : std::filesystem::recursive_directory_iterator(Fixture("pdn"))) {
        if (entree.path().extension() == ".pdn") fichiers.push_back(entree.path());
    }
    ASSERT_GE(fichiers.size(), 8u);
    for (const auto& fichier : fichiers) {
        SCOPED_TRACE(fichier.string());
        const std::string texte = LireOctets(fichier.string());
        const std::vector<PartiePdn> lues = Parties(texte);
        ASSERT_FALSE(lues.empty());
        const std::string ecrit = EcrirePdn(lues);
        EXPECT_EQ(Parties(ecrit), lues) << ecrit;
        if (fichier.filename() == "variantes.pdn") {
            EXPECT_EQ(ecrit, texte);
        }
    }
}

// The annotated game as a tree: the comment before the first move, the annotations, the
// variations nested in their order with their own numbers, the comment after ";".
TEST(ArbrePdn, LaPartieAnnotee) {
    const auto parties = Parties(LireOctets(Fixture("pdn/annotees/variantes.pdn")));
    ASSERT_EQ(parties.size(), 3u);
    const LignePdn& ligne = parties[0].ligne;
    ASSERT_EQ(ligne.coups.size(), 10u);
    EXPECT_EQ(parties[0].Valeur("Annotator"), "Quadrelle");
    EXPECT_EQ(parties[0].fin, "2-0");

    const CoupPdn& premier = ligne.coups[0];
    EXPECT_EQ(premier.avant,
              std::vector<std::string>{"Les cinq premiers coups, et ce qu'on pouvait jouer."});
    EXPECT_EQ(premier.nags, std::vector<int>{1});
    EXPECT_EQ(premier.apres, std::vector<std::string>{"Le plus joué."});
    ASSERT_EQ(premier.variantes.size(), 1u);
    const LignePdn& autre = premier.variantes[0];
    EXPECT_EQ(autre.Textes(), (std::vector<std::string>{"32-28", "18-23", "37-32"}));
    EXPECT_EQ(autre.coups[2].apres, std::vector<std::string>{"plus calme"});
    ASSERT_EQ(autre.coups[1].variantes.size(), 1u);
    const LignePdn& dedans = autre.coups[1].variantes[0];
    EXPECT_EQ(dedans.numero, 1);
    EXPECT_EQ(dedans.camp, Camp::Noir);
    EXPECT_EQ(dedans.Textes(), (std::vector<std::string>{"19-23", "28x19", "14x23"}));
    EXPECT_EQ(dedans.coups[0].nags, std::vector<int>{5});

    EXPECT_EQ(ligne.coups[4].nags, std::vector<int>{3});
    EXPECT_EQ(ligne.coups[5].nags, std::vector<int>{6});
    EXPECT_EQ(ligne.coups[9].apres, std::vector<std::string>{"un } ici"});
    ASSERT_EQ(ligne.coups[9].variantes.size(), 1u);
    EXPECT_EQ(ligne.coups[9].variantes[0].NumeroDu(0).numero, 5);

    // A game from a position numbers its moves from the file's, Black's first.
    EXPECT_EQ(parties[1].ligne.numero, 23);
    EXPECT_EQ(parties[1].ligne.camp, Camp::Noir);
    EXPECT_EQ(parties[1].ligne.NumeroDu(1).numero, 24);
    EXPECT_EQ(parties[1].ligne.coups[1].variantes[0].numero, 24);
    // A position without a move keeps its comment.
    EXPECT_EQ(parties[2].ligne.commentaires, std::vector<std::string>{"À étudier."});
}

// What the reader keeps of each form, shown by how it writes it back.
TEST(ArbrePdn, LesFormesEtLeurEcriture) {
    struct Cas {
        const char* quoi;
        std::string texte;
        std::string coups; // the move text written back
    } cas[] = {
        {"marks as annotations",
         "1. 32-28! 19-23?! $4 2. 28x19!! 14x23?? 3. 37-32 !? 10-14 ? *",
         "1. 32-28 $1 19-23 $6 $4 2. 28x19 $3 14x23 $4 3. 37-32 $5 10-14 $2 *"},
        {"numbers stuck or apart, Black's after a comment",
         "1.32-28 {a} 19-23 2.28x19 *",
         "1. 32-28 {a} 1... 19-23 2. 28x19 *"},
        {"a game without numbers", "32-28 19-23 *", "1. 32-28 19-23 *"},
        {"a rest-of-line comment", "1. 32-28 ; vu\r\n19-23 *", "1. 32-28 { vu} 1... 19-23 *"},
        {"a comment after a variation",
         "1. 32-28 (1. 33-28) {x} 19-23 *",
         "1. 32-28 {x} (1. 33-28) 1... 19-23 *"},
        {"a variation numbered from the next move",
         "1. 32-28 19-23 (2. 28x19 14x23) 1-1",
         "1. 32-28 19-23 (2. 28x19 14x23) 1-1"},
        {"an empty variation", "1. 32-28 () *", "1. 32-28 () *"},
        {"the comment after the result goes with the game",
         "1. 32-28 2-0 {fini}",
         "1. 32-28 {fini} 2-0"},
        {"a game from Black's move without numbers",
         "[FEN \"B:W31-50:B1-20\"]\n19-23 32-28 *",
         "1... 19-23 2. 32-28 *"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto lues = Parties(c.texte);
        ASSERT_EQ(lues.size(), 1u);
        const std::string ecrit = EcrirePdn(lues[0]);
        const std::size_t tags = ecrit.starts_with('\n') ? 1 : ecrit.find("\n\n") + 2;
        EXPECT_EQ(ecrit.substr(tags), c.coups + "\n");
        EXPECT_EQ(Parties(ecrit), lues);
    }
}

} // namespace
