#include "book/generation.h"
#include "rules/fen.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A book of two plies at a shallow depth, and a few lines followed beyond: a second's work.
Livres::Reglages Petit(int fils) {
    Livres::Reglages reglages;
    reglages.plies = 2;
    reglages.profondeur = 3;
    reglages.tri = 0;
    reglages.prolonger = 4;
    reglages.noeuds = 2;
    reglages.fils = fils;
    return reglages;
}

std::string Livre(const Livres::Reglages& reglages) {
    std::ostringstream sortie;
    Livres::Generer(reglages, sortie);
    return sortie.str();
}

TEST(LivreGeneration, LeLivreFaitSeLitEtCommenceAuDepart) {
    DossierTemporaire dossier;
    const std::string texte = Livre(Petit(1));
    EcrireOctets(dossier / "livre.txt", texte);
    const auto lu = Expert::Livre::Lire(dossier / "livre.txt");
    ASSERT_TRUE(std::holds_alternative<Expert::Livre>(lu)) << std::get<std::string>(lu);
    const Expert::Livre& livre = std::get<Expert::Livre>(lu);
    const auto* depart = livre.Chercher(Dames::PositionDeDepart());
    ASSERT_NE(depart, nullptr);
    ASSERT_FALSE(depart->empty());
    EXPECT_LE(depart->size(), 3u);
    EXPECT_GE(depart->back().score, depart->front().score - Petit(1).marge);
    // The first row, its replies, and lines beyond them.
    EXPECT_GT(livre.Taille(), 1 + depart->size());
}

TEST(LivreGeneration, LeMemeLivreSurUnOuPlusieursFils) {
    EXPECT_EQ(Livre(Petit(1)), Livre(Petit(3)));
}

TEST(LivreGeneration, UnJournalReprisDonneLeMemeLivre) {
    DossierTemporaire dossier;
    Livres::Reglages reglages = Petit(2);
    reglages.journal = dossier / "journal.txt";
    const std::string premier = Livre(reglages);
    const std::string journal = LireOctets(reglages.journal);
    EXPECT_EQ(Livre(reglages), premier);
    // Every position was found in the journal: nothing was written again.
    EXPECT_EQ(LireOctets(reglages.journal), journal);
}

} // namespace
