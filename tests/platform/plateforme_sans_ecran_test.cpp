#include "platform/headless/plateforme_sans_ecran.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A callback that clears itself may still use what it captured: this one is too large for
// std::function to keep inline, so clearing the slot frees it at once.
TEST(PlateformeSansEcran, UnRappelQuiSEffaceGardeSesCaptures) {
    PlateformeSansEcran plateforme;
    std::array<int, 32> grand{};
    grand.fill(7);
    std::vector<int> vus;
    plateforme.pendantUneBoite = [&plateforme, &vus, grand] {
        plateforme.pendantUneBoite = nullptr;
        for (int valeur : grand) vus.push_back(valeur);
    };
    plateforme.BoiteMessage(TypeBoite::Information, "un", Boutons::OK);
    plateforme.BoiteMessage(TypeBoite::Information, "deux", Boutons::OK);
    EXPECT_EQ(vus, std::vector<int>(32, 7));
}

// One that leaves itself in place runs for every box and dialog; one that puts another in
// its place hands over to it from the next box on.
TEST(PlateformeSansEcran, UnRappelResteOuCedeSaPlace) {
    PlateformeSansEcran plateforme;
    std::vector<std::string> appels;
    plateforme.pendantUneBoite = [&] { appels.push_back("reste"); };
    plateforme.BoiteMessage(TypeBoite::Information, "un", Boutons::OK);
    TDialogueFichier dialogue;
    plateforme.ExecuterDialogue(dialogue);
    plateforme.pendantUneBoite = [&] {
        appels.push_back("cede");
        plateforme.pendantUneBoite = [&] { appels.push_back("suivant"); };
    };
    plateforme.BoiteMessage(TypeBoite::Information, "deux", Boutons::OK);
    plateforme.BoiteMessage(TypeBoite::Information, "trois", Boutons::OK);
    EXPECT_EQ(appels, (std::vector<std::string>{"reste", "reste", "cede", "suivant"}));
}

} // namespace
