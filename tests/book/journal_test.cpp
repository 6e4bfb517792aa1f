#include "book/journal.h"
#include "rules/fen.h"
#include "rules/generation.h"
#include "support/fichiers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Livres::Note;

// The position after White's first legal move and Black's first two, scored.
struct Exemple {
    Dames::Position position;
    std::vector<Note> notes;
};

Exemple UnePosition() {
    Dames::Position position = Dames::PositionDeDepart();
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
    position.Jouer(legaux[0]);
    Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
    return {position, {{legaux[1], 12}, {legaux[0], -35}}};
}

Livres::Reglages AvecJournal(const std::string& chemin) {
    Livres::Reglages reglages;
    reglages.journal = chemin;
    return reglages;
}

TEST(LivreJournal, UneLigneSeRelitCommeLeLivreLaLit) {
    const Exemple exemple = UnePosition();
    const auto lue = Expert::Livre::LireLigne(Livres::Ligne(exemple.position, exemple.notes));
    ASSERT_TRUE(std::holds_alternative<Expert::Livre::Ligne>(lue)) << std::get<std::string>(lue);
    const auto& [position, notes] = std::get<Expert::Livre::Ligne>(lue);
    EXPECT_EQ(Dames::EcrireFen(position), Dames::EcrireFen(exemple.position));
    ASSERT_EQ(notes.size(), 2u);
    for (std::size_t k = 0; k < notes.size(); ++k) {
        EXPECT_EQ(notes[k].coup, exemple.notes[k].coup);
        EXPECT_EQ(notes[k].score, exemple.notes[k].score);
    }
}

TEST(LivreJournal, UneRepriseRetrouveLesPositionsFaites) {
    DossierTemporaire dossier;
    const Exemple exemple = UnePosition();
    const std::string fen = Dames::EcrireFen(exemple.position);
    {
        Livres::Journal journal(AvecJournal(dossier / "journal.txt"));
        EXPECT_EQ(journal.Trouver(fen), nullptr);
        journal.Ecrire(exemple.position, exemple.notes);
    }
    const Livres::Journal repris(AvecJournal(dossier / "journal.txt"));
    const auto* notes = repris.Trouver(fen);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->size(), 2u);
}

// A run stopped while writing a line leaves it half written, even cut where it still reads:
// that position is done again, and what is written next starts on a line of its own.
TEST(LivreJournal, UneLigneCoupeeEstRefaite) {
    DossierTemporaire dossier;
    const Exemple exemple = UnePosition();
    const Livres::Reglages reglages = AvecJournal(dossier / "journal.txt");
    const std::string ligne = Livres::Ligne(exemple.position, exemple.notes);
    const Dames::Position depart = Dames::PositionDeDepart();
    Dames::ListeCoups legaux;
    Dames::GenererCoups(depart, Dames::Regles::Officielles, legaux);
    const std::string entiere = Livres::Ligne(depart, {{legaux[0], 4}});
    for (const std::size_t coupee : {ligne.size() - 1, ligne.size() / 2}) {
        EcrireOctets(reglages.journal,
                     reglages.Entete() + "\n" + entiere + "\n" + ligne.substr(0, coupee));
        {
            Livres::Journal journal(reglages);
            EXPECT_NE(journal.Trouver(Dames::EcrireFen(depart)), nullptr);
            EXPECT_EQ(journal.Trouver(Dames::EcrireFen(exemple.position)), nullptr) << coupee;
            journal.Ecrire(exemple.position, exemple.notes);
        }
        const Livres::Journal repris(reglages);
        const auto* notes = repris.Trouver(Dames::EcrireFen(exemple.position));
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->back().score, exemple.notes.back().score);
        EXPECT_TRUE(LireOctets(reglages.journal).ends_with("\n" + ligne + "\n"));
    }
}

TEST(LivreJournal, UnJournalDAutresReglagesEstRefuse) {
    DossierTemporaire dossier;
    Livres::Reglages autres = AvecJournal(dossier / "journal.txt");
    autres.profondeur = 9;
    { Livres::Journal journal(autres); }
    const std::string avant = LireOctets(autres.journal);
    try {
        Livres::Journal journal(AvecJournal(autres.journal));
        FAIL() << "Le journal d'autres réglages est repris.";
    } catch (const std::runtime_error& erreur) {
        EXPECT_NE(std::string(erreur.what()).find("a été fait avec d'autres réglages"),
                  std::string::npos)
            << erreur.what();
    }
    EXPECT_EQ(LireOctets(autres.journal), avant);
}

// The depth decides every line; how far the lines are followed does not, so a journal serves
// a run that follows them further.
TEST(LivreJournal, LEnteteSuitCeQuiDecideDesLignes) {
    const Livres::Reglages base;
    const auto change = [&](auto modifier) {
        Livres::Reglages autres = base;
        modifier(autres);
        return autres.Entete() != base.Entete();
    };
    EXPECT_TRUE(change([](auto& r) { r.profondeur += 1; }));
    EXPECT_TRUE(change([](auto& r) { r.marge += 1; }));
    EXPECT_TRUE(change([](auto& r) { r.largeur += 1; }));
    EXPECT_TRUE(change([](auto& r) { r.tri += 1; }));
    EXPECT_TRUE(change([](auto& r) { r.candidats += 1; }));
    EXPECT_FALSE(change([](auto& r) { r.prolonger += 1; }));
    EXPECT_FALSE(change([](auto& r) { r.fils += 1; }));
}

} // namespace
