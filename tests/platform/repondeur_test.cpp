#include "platform/fenetre_qt.h"
#include "platform/qt/boites_qt.h"
#include "platform/qt/dialogues_qt.h"

#include <gtest/gtest-spi.h>

#include <functional>

namespace {

using Repondeurs = FenetreTest;

// The failures that the statement reports, kept from this test's own result.
std::vector<std::string> Echecs(const std::function<void()>& instruction) {
    testing::TestPartResultArray echecs;
    {
        const testing::ScopedFakeTestPartResultReporter espion(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &echecs);
        instruction();
    }
    std::vector<std::string> messages;
    for (int k = 0; k < echecs.size(); ++k)
        messages.emplace_back(echecs.GetTestPartResult(k).message());
    return messages;
}

// A box that no answerer awaits fails the test at once, quoting its text, and is closed as
// Escape closes it: the test goes on to its end instead of hanging until its timeout.
TEST_F(Repondeurs, UneBoiteQueNulNAttendFaitEchouerLeTestEtSeFerme) {
    struct Cas {
        const char* quoi;
        std::deque<QString> reponses;
        TypeBoite type;
        Boutons boutons;
        Reponse reponse;
        const char* echec; // nullptr: the box was awaited
    } cas[] = {
        {"no answer at all",
         {},
         TypeBoite::Information,
         Boutons::OK,
         Reponse::OK,
         "unexpected box \"Information\": Texte imprévu"},
        {"an answer that is none of its buttons",
         {"OK"},
         TypeBoite::Confirmation,
         Boutons::OuiNon,
         Reponse::Non,
         "unexpected box \"Confirmation\": Texte imprévu"},
        {"the answer awaited",
         {"&Oui"},
         TypeBoite::Confirmation,
         Boutons::OuiNon,
         Reponse::Oui,
         nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Repondeur repondeur(c.reponses);
        Reponse reponse{};
        const auto echecs = Echecs(
            [&] { reponse = MontrerBoite(fenetre.get(), c.type, "Texte imprévu", c.boutons); });
        EXPECT_EQ(reponse, c.reponse);
        if (c.echec == nullptr) {
            EXPECT_TRUE(echecs.empty()) << echecs[0];
        } else {
            ASSERT_EQ(echecs.size(), 1u);
            EXPECT_NE(echecs[0].find(c.echec), std::string::npos) << echecs[0];
        }
        EXPECT_EQ(repondeur.vues.size(), 1u) << "the box is seen, awaited or not";
    }
}

TEST_F(Repondeurs, UnDialogueQueNulNAttendFaitEchouerLeTestEtSeFerme) {
    TDialogueFichier dialogue;
    bool choisi = true;
    const auto echecs = Echecs([&] { choisi = MontrerDialogue(fenetre.get(), dialogue); });
    EXPECT_FALSE(choisi);
    ASSERT_EQ(echecs.size(), 1u);
    EXPECT_NE(echecs[0].find("unexpected file dialog \"Open\""), std::string::npos) << echecs[0];
}

} // namespace
