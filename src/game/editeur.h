#pragma once

#include "rules/position.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What a square of the position editor holds.
enum class TPieceEditee : std::uint8_t { Aucune, PionBlanc, DameBlanche, PionNoir, DameNoire };

// The position editor as plain data, which its window mirrors: the squares 1..50 as the player
// sets them, the piece a click puts, the side to move, the FEN, and why the position cannot be
// played, empty when it can.
struct TEditeur {
    bool Visible = false;
    std::array<TPieceEditee, 51> Cases{};
    TPieceEditee Piece = TPieceEditee::PionBlanc;
    Dames::Camp Trait = Dames::Camp::Blanc;
    std::string Fen;
    std::string Raison;
    std::string RefusFen; // why the FEN last typed was not read, until the position changes

    void Poser(const Dames::Position& position);
    // A click: the piece chosen goes on the square, or leaves it if it is there already.
    void Cliquer(int numero);
    // A FEN typed by the player: its position is set, or RefusFen says why it is none.
    void Saisir(const std::string& fen);
    // The FEN and the reason, once the squares or the side to move have changed.
    void Verifier();
    // The position set, when a game can reach it.
    std::optional<Dames::Position> Position() const;
};
