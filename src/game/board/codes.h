#pragma once

#include <array>
#include <cstddef>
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

inline constexpr bool EstOrdi(std::uint8_t code) { return code == PionOrdi || code == DameOrdi; }
inline constexpr bool EstJoueur(std::uint8_t code) {
    return code == PionJoueur || code == DameJoueur;
}

// Kinds of capture tested by PrisePossible: who takes what.
inline constexpr int PriseOrdiSurPion = 1;
inline constexpr int PriseJoueurSurPion = 2;
inline constexpr int PriseOrdiSurDame = 3;
inline constexpr int PriseJoueurSurDame = 4;
inline constexpr int PriseOrdiSurTout = 13;
inline constexpr int PriseJoueurSurTout = 24;

inline constexpr int NbCases = 100;
// What CaseDe gives for a column or row off the board.
inline constexpr int HorsDamier = -1;
inline constexpr int PremiereCase = 1;
inline constexpr int DerniereCase = 98;
// ChercherPrises argument that scans the whole board rather than one square.
inline constexpr std::uint8_t ToutLeDamier = 255;
// Room in the capture lists and in each pile: twenty pieces a side.
inline constexpr int MaxPrises = 20;
inline constexpr std::uint8_t PiecesParCamp = 20;

// The back rows, where men are crowned: the player's men on row 0, the computer's on row 9.
struct Rangee {
    int premiere, derniere;
};
inline constexpr Rangee RangeeDamesJoueur{PremiereCase, 9};
inline constexpr Rangee RangeeDamesOrdi{90, DerniereCase};

// The one link between the two ways of naming a diagonal: the code 1..4 that the game keeps
// (DirectionPrise, NotesCoups, DirectionChoisie) and the step between its squares. 1 and 3,
// 2 and 4 are opposite; 1 and 4 head for column 0, 2 and 3 for column 9.
inline constexpr std::array<int, 5> Decalages = {0, 9, 11, -9, -11};
inline constexpr int Opposee(int code) { return (code + 1) % 4 + 1; }
inline constexpr bool VersColonne0(int code) { return code == 1 || code == 4; }
static_assert([] {
    for (std::size_t code = 1; code <= 4; ++code) {
        const int sens = static_cast<int>(code);
        if (Decalages[static_cast<std::size_t>(Opposee(sens))] != -Decalages[code]) return false;
        // One step towards column 0 ends a row on column 9 of the row before or after.
        if (VersColonne0(sens) != ((Decalages[code] % 10 + 10) % 10 == 9)) return false;
    }
    return true;
}());
// The step from one square to another along the diagonal that joins them.
inline constexpr int PasVers(int depart, int arrivee) {
    const int ecart = arrivee - depart;
    const int pas = ecart % 9 == 0 ? 9 : 11;
    return ecart > 0 ? pas : -pas;
}

using TPlateau = std::array<std::uint8_t, NbCases>;
