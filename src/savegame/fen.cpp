/*
 * Writes a board as FEN, after deriving from couleurInverse which side the player holds.
 */
#include "savegame/fen.h"

#include "board/passerelle.h"
#include "draughts/fen.h"

std::string PositionFen(const TPlateau& plateau, bool couleurInverse) {
    const Dames::Camp joueur = Dames::CampDuJoueur(couleurInverse);
    return Dames::EcrireFen(Dames::PiecesDuPlateau(plateau, couleurInverse, joueur));
}
