/*
 * Converts between the game's 100-cell board and the bitboard position, in both directions. A cell
 * and a bit meet through the square number, which is turned round when the player has Black; the
 * whole-board functions apply that to each dark square and map the player's and computer's codes
 * to colours.
 */
#include "game/board/passerelle.h"

namespace Dames {

namespace {

constexpr int Colonnes = 10;
constexpr int CasesParRangee = NbCasesJouables / Colonnes;

// The square's number as the player sees the board, counted from the top left.
int NumeroVu(int numero, bool couleurInverse) {
    // Turning twice gives the number back (1 to 50, 50 to 1), so both conversions use this one
    // function.
    return couleurInverse ? NbCasesJouables + 1 - numero : numero;
}

} // namespace

int IndexDuBit(int bit, bool couleurInverse) {
    const int vu = NumeroVu(CaseDuBit(bit), couleurInverse) - 1;
    const int rangee = vu / CasesParRangee;
    // The dark squares start on column 1 of the even rows, column 0 of the odd ones.
    const int colonne = 2 * (vu % CasesParRangee) + (rangee % 2 == 0 ? 1 : 0);
    // Seen square 50 has vu = 49: row 9, column 2 * 4 + 0, hence cell 98.
    return colonne + Colonnes * rangee;
}

int BitDeLIndex(int index, bool couleurInverse) {
    const int colonne = index % Colonnes, rangee = index / Colonnes;
    // Dark cells have an odd sum of column and row: 98 gives 8 + 9 = 17.
    if (index < 0 || index >= NbCases || (colonne + rangee) % 2 == 0) return -1;
    const int vu = rangee * CasesParRangee + colonne / 2 + 1;
    return BitDeCase(NumeroVu(vu, couleurInverse));
}

Position PiecesDuPlateau(const TPlateau& plateau, bool couleurInverse, Camp trait) {
    Position position;
    position.trait = trait;
    const Camp joueur = CampDuJoueur(couleurInverse);
    for (int index = 0; index < NbCases; ++index) {
        const std::uint8_t code = plateau[static_cast<std::size_t>(index)];
        const int bit = BitDeLIndex(index, couleurInverse);
        // The -1 of a light cell must not reach Bit; CaseQuittee belongs to neither side and is
        // skipped too.
        if (bit < 0 || !(EstJoueur(code) || EstOrdi(code))) continue;
        const Camp camp = EstJoueur(code) ? joueur : Adversaire(joueur);
        position.pieces[Indice(camp)] |= Bit(bit);
        // A king is set in both pieces and dames, a man in pieces alone.
        if (code == DameJoueur || code == DameOrdi) position.dames |= Bit(bit);
    }
    return position;
}

std::optional<Position> PositionDuPlateau(const TPlateau& plateau, bool couleurInverse,
                                          Camp trait) {
    const Position position = PiecesDuPlateau(plateau, couleurInverse, trait);
    for (Camp camp : {Camp::Blanc, Camp::Noir})
        if (Compter(position.De(camp)) > MaxPieces) return std::nullopt;
    return position;
}

TPlateau PlateauDeLaPosition(const Position& position, bool couleurInverse) {
    TPlateau plateau;
    // The loop visits dark squares only, so light cells keep this value.
    plateau.fill(HorsJeu);
    const Camp joueur = CampDuJoueur(couleurInverse);
    PourChaque(Damier, [&](int bit) {
        const Bitboard carre = Bit(bit);
        std::uint8_t& cellule = plateau[static_cast<std::size_t>(IndexDuBit(bit, couleurInverse))];
        const bool dame = position.dames & carre;
        if (position.De(joueur) & carre) cellule = dame ? DameJoueur : PionJoueur;
        else if (position.De(Adversaire(joueur)) & carre) cellule = dame ? DameOrdi : PionOrdi;
        else cellule = Vide;
    });
    return plateau;
}

} // namespace Dames
