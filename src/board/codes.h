#pragma once

#include <array>
#include <cstdint>

// Cell codes of a board. Codes 1 and 3 are always the person at the keyboard, 2 and 4 the
// computer, whatever colours are drawn.
inline constexpr std::uint8_t HorsJeu = 255;
inline constexpr std::uint8_t Vide = 0;
inline constexpr std::uint8_t PionJoueur = 1;
inline constexpr std::uint8_t PionOrdi = 2;
inline constexpr std::uint8_t DameJoueur = 3;
inline constexpr std::uint8_t DameOrdi = 4;
// A square that a moving piece has just left: reads as empty, drawn as an outline.
inline constexpr std::uint8_t CaseQuittee = 10;

// Kinds of capture tested by PrisePossible: who takes what.
inline constexpr int PriseOrdiSurPion = 1;
inline constexpr int PriseJoueurSurPion = 2;
inline constexpr int PriseOrdiSurDame = 3;
inline constexpr int PriseJoueurSurDame = 4;
inline constexpr int PriseOrdiSurTout = 13;
inline constexpr int PriseJoueurSurTout = 24;

inline constexpr int NbCases = 100;
inline constexpr int PremiereCase = 1;
inline constexpr int DerniereCase = 98;
// ChercherPrises argument that scans the whole board rather than one square.
inline constexpr std::uint8_t ToutLeDamier = 255;
// Room in the capture lists and in each pile: twenty pieces a side.
inline constexpr int MaxPrises = 20;
inline constexpr std::uint8_t PiecesParCamp = 20;

// Direction codes 1..4 and their index offsets; 1 and 3, 2 and 4 are opposite.
inline constexpr std::array<int, 5> Decalages = {0, 9, 11, -9, -11};

using TPlateau = std::array<std::uint8_t, NbCases>;
