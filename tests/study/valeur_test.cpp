#include "rules/fen.h"
#include "study/valeur.h"

#include <gtest/gtest.h>

namespace {

Dames::Position Fen(const std::string& texte) {
    const auto lue = Dames::LireFen(texte);
    EXPECT_TRUE(std::holds_alternative<Dames::Position>(lue)) << texte;
    return std::get_if<Dames::Position>(&lue) ? std::get<Dames::Position>(lue) : Dames::Position{};
}

// The engine plays a lone move without a search and scores the position before it, pieces
// even; the study's value, and the book's, go through the lone captures, each one handing the
// score to the other side.
TEST(Valeur, PasseParLesCoupsForces) {
    struct Cas {
        const char* fen;
        int auMoins, auPlus;
    } cas[] = {
        {"W:W32,40,45:B27,3,5", 50, 1000}, // 32x21 alone: White a man up
        {"B:W32,43,49:B27,3", -1000, -50}, // 27x38 then 43x32, both alone: Black a man down
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fen);
        Expert::Moteur moteur(4);
        const auto valeur = Etude::Evaluer(
            moteur, Fen(c.fen), Dames::Regles::Officielles, {}, {.profondeur = 6, .livre = false});
        EXPECT_GE(valeur.score, c.auMoins);
        EXPECT_LE(valeur.score, c.auPlus);
        EXPECT_FALSE(valeur.variante.empty());
    }
}

} // namespace
