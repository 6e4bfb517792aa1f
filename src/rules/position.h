#pragma once

// The room of draughts as other programs play and write it: the position on the standard
// squares 1..50, the legal moves of the official rules and of the game's own, perft, FEN and
// the notation; the expert level will search here. Named "draughts" because "engine" is the
// classic computer's move, and because this room speaks the world's draughts, not the game's
// board: it knows nothing of the game object or of Qt, and meets the game's board in one file
// (plateau.h).

#include "rules/coup.h"

#include <array>
#include <cstdint>

namespace Dames {

enum class Camp : std::uint8_t { Blanc, Noir };
constexpr Camp Adversaire(Camp camp) { return camp == Camp::Blanc ? Camp::Noir : Camp::Blanc; }
constexpr std::size_t Indice(Camp camp) { return static_cast<std::size_t>(camp); }

// The official rules of the international federation, or the game's own: any capture rather
// than the greatest, and pieces taken leave the board at once.
enum class Regles : std::uint8_t { Officielles, Classiques };

// Where each side's men are crowned: White on 1..5, Black on 46..50.
inline constexpr std::array<Bitboard, 2> RangeesDames = {
    Bit(BitDeCase(1)) | Bit(BitDeCase(2)) | Bit(BitDeCase(3)) | Bit(BitDeCase(4)) |
        Bit(BitDeCase(5)),
    Bit(BitDeCase(46)) | Bit(BitDeCase(47)) | Bit(BitDeCase(48)) | Bit(BitDeCase(49)) |
        Bit(BitDeCase(50))};

// Three words and a byte: a search copies the position before each move rather than undo it.
// At most twenty pieces a side (MaxPieces), which everything that builds one checks.
struct Position {
    std::array<Bitboard, 2> pieces{}; // each side's men and kings
    Bitboard dames = 0;               // the kings of both sides
    Camp trait = Camp::Blanc;

    Bitboard De(Camp camp) const { return pieces[Indice(camp)]; }
    Bitboard Occupees() const { return pieces[0] | pieces[1]; }
    Bitboard Vides() const { return Damier & ~Occupees(); }

    // Plays a legal move of the side to move: the pieces taken go all at once, a man ending
    // on its far row is crowned, and the other side has the move.
    void Jouer(const Coup& coup) {
        const Bitboard depart = Bit(coup.depart);
        const Bitboard arrivee = Bit(coup.arrivee);
        Bitboard& miens = pieces[Indice(trait)];
        // Not a toggle: a capture may end where it began.
        miens = (miens & ~depart) | arrivee;
        if (dames & depart) dames = (dames & ~depart) | arrivee;
        else dames |= arrivee & RangeesDames[Indice(trait)];
        pieces[Indice(Adversaire(trait))] &= ~coup.prises;
        dames &= ~coup.prises;
        trait = Adversaire(trait);
    }

    bool operator==(const Position&) const = default;
};

// White on 31..50, Black on 1..20, White to move.
constexpr Position PositionDeDepart() {
    Position depart;
    for (int n = 1; n <= 20; ++n) depart.pieces[Indice(Camp::Noir)] |= Bit(BitDeCase(n));
    for (int n = 31; n <= NbCasesJouables; ++n)
        depart.pieces[Indice(Camp::Blanc)] |= Bit(BitDeCase(n));
    return depart;
}

} // namespace Dames
