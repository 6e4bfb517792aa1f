#pragma once

#include "game/board/codes.h"
#include "game/composants.h"
#include "game/vue.h"

#include <QColor>
#include <QImage>

#include <cstdint>

// The window's face colour: the status bar, and the window's surface before its background.
inline const QColor CouleurFace(240, 240, 240);

// The pictures of the main window, held apart from the game object so that the rules code
// never sees Qt: the game's view. Each picture bears the name of the window control that
// shows it.
struct TAffichage : Vue {
    TAffichage();

    // Screen pixels per window pixel: every picture below is drawn at the screen's pixels,
    // the game's geometry stays in the window's.
    int Echelle = 1;
    // Makes the board picture anew for this scale, as at the window's creation.
    void Echelonner(int echelle);

    // The board picture: a fixed surface larger than the largest board, whose pixel (0, 0)
    // is the top-left corner of square 0.
    QImage ImageDessin;
    // The piece sprites, redrawn at every reset at the size of a square.
    QImage ImagePionB, ImagePionN, ImageDameB, ImageDameN;
    // Square textures: only their top-left corner is used.
    QImage ImageMarbreVertfonce, ImageMarbrevertclair, ImageMarronFonce, ImageMarronClair;
    // Background textures, and the chosen one: none until the player's choice is applied.
    QImage ImageBoisclair, ImageBoisFonce, ImageLiege, ImageParchemin;
    QImage ImageFond;
    // The window's own surface, the size of its client area: background and piles.
    QImage Fenetre;

    void PreparerPieces(int cote, int echelle) override;
    void DessinerCase(const TFeuilleDamier& jeu, int carre) override;
    void NumeroterCases(const TFeuilleDamier& jeu) override;
    void DessinerHautDuTas(const TFeuilleDamier& jeu, bool joueur, TTaille client) override;
    void PeindreFenetre(const TFeuilleDamier& jeu, TTaille client) override;
    void ChoisirFond(int tag) override;
    bool ChoisirContraste(bool contraste) override;
    // The high-contrast board: its squares and pieces are of its own.
    bool Contraste = false;

    // Gives the window's surface the size of the client area (in screen pixels), in the
    // window's face colour.
    void AjusterFenetre(TTaille client);
    // The sprite of a cell code (1..4): the player is white unless couleurInverse.
    const QImage& Sprite(std::uint8_t code, bool couleurInverse) const;
    // One piece of a pile, a man's sprite, on the window's surface; coin in window pixels.
    void DessinerPieceDuTas(TPoint coin, const QImage& sprite);
    // The piece taken in hand by a click or the keyboard, lifted on its square: its shadow
    // where it stood, the piece a little up and to the left; (x, y) is the sprite's corner.
    void DessinerPieceLevee(const TFeuilleDamier& jeu, int x, int y, int sprite);
    // The frame of the computer's landing square, whose corner is at (x, y), of side cote.
    void EncadrerArrivee(int x, int y, int cote);
    // The four sprites, of side cote in screen pixels, on the key colour, aqua.
    void DessinerSprites(int cote);
};
