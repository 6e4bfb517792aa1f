/*
 * Writes a board as FEN, with the player's own side as the side to move.
 */
#include "game/savegame/fen.h"

#include "game/board/passerelle.h"
#include "rules/fen.h"

std::string PositionFen(const TPlateau& plateau, bool couleurInverse) {
    const Dames::Camp joueur = Dames::CampDuJoueur(couleurInverse);
    return Dames::EcrireFen(Dames::PiecesDuPlateau(plateau, couleurInverse, joueur));
}
