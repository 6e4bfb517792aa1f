/*
 * Plays one move by calling the board's own mouse handlers in order: hover, press, drag, release.
 * The outcome is then read from the game's state, since the handlers return nothing.
 */
#include "game/input/souris.h"
#include "game/input/geometrie.h"

namespace {

// The position must match too, because a hover that returns early can leave a picture visible over
// another square.
TImage* ImageMontree(TFeuilleDamier& jeu, int colonne, int ligne) {
    for (TImage* image : {&jeu.ImagePionB, &jeu.ImagePionN, &jeu.ImageDameB, &jeu.ImageDameN})
        if (image->Visible && image->Left == Geometrie::Repos(colonne, jeu.TailleCase) &&
            image->Top == Geometrie::Repos(ligne, jeu.TailleCase))
            return image;
    return nullptr;
}

} // namespace

Glisse GlisserPiece(TFeuilleDamier& jeu, int origine, int arrivee) {
    jeu.MainPassee = false;
    const int taille = jeu.TailleCase;
    const int colonne = origine % 10, ligne = origine / 10;
    jeu.ImageDessinMouseMove(colonne * taille + taille / 2, ligne * taille + taille / 2);
    TImage* image = ImageMontree(jeu, colonne, ligne);
    if (image == nullptr) return Glisse::SansImage;
    const int x = image->Width / 2, y = image->Height / 2;
    const std::uint8_t piece = jeu.Plateau[origine];
    jeu.ImagePionBMouseDown(*image, x, y);
    if (!jeu.EnGlissement) return Glisse::AppuiRefuse;
    // With squares of 50 pixels, going from column 5 to 4 moves Left from 260 to 210.
    jeu.ImagePionBMouseMove(*image,
                            x + Geometrie::Repos(arrivee % 10, taille) - image->Left,
                            y + Geometrie::Repos(arrivee / 10, taille) - image->Top);
    jeu.ImagePionBMouseUp(*image);
    // A capture that must continue leaves MainPassee false, yet its origin no longer holds the
    // piece.
    return !jeu.MainPassee && jeu.Plateau[origine] == piece ? Glisse::Remise : Glisse::Jouee;
}
