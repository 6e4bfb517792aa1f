#pragma once

#include "rules/fen.h"
#include "rules/generation.h"
#include "rules/notation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A position written in FEN, read by the reader under test elsewhere; a failed read fails the
// test that needs it.
inline Dames::Position Fen(const std::string& texte) {
    const auto lue = Dames::LireFen(texte);
    if (const auto* erreur = std::get_if<std::string>(&lue))
        ADD_FAILURE() << texte << ": " << *erreur;
    const auto* position = std::get_if<Dames::Position>(&lue);
    return position ? *position : Dames::Position{};
}

// The legal moves as players write them, sorted.
inline std::vector<std::string> Notes(const Dames::Position& position, Dames::Regles regles) {
    Dames::ListeCoups coups;
    Dames::GenererCoups(position, regles, coups);
    std::vector<std::string> notes;
    for (const Dames::Coup& coup : coups) notes.push_back(Dames::NoterCoup(coup, coups));
    std::sort(notes.begin(), notes.end());
    return notes;
}
