#pragma once

// Pixel geometry of the window: the board panel and the status bar. The piece pictures and
// the frame are placed in the panel's coordinates; the mouse over the board is read in the board
// picture's, which starts two pixels inside the panel's border.
namespace Geometrie {

// The board panel: a border of four pixels between two bevels of one.
inline constexpr int BordCentre = 4;
inline constexpr int BiseauCentre = 1;
inline constexpr int DebutDessin = BordCentre + 2 * BiseauCentre;
// A piece picture rests 4 pixels inside its square, exactly over the piece drawn there.
inline constexpr int MargePiece = 4;
inline constexpr int CotePiece(int taille) { return taille - 2 * MargePiece; }
// The status bar along the bottom of the window's client area.
inline constexpr int HauteurBarreEtat = 24;
// The frame's pens: white for the hover, lime for the green lamp's hints, red for the red's.
inline constexpr unsigned CadreBlanc = 0xFFFFFF;
inline constexpr unsigned CadreVert = 0x00FF00;
inline constexpr unsigned CadreRouge = 0xFF0000;

// The frame of the computer's landing square, inside the square and clear of its piece.
inline constexpr int EpaisseurArrivee = 3;

// The column (or row) under a pixel; negative left of (or above) the board, which truncating
// division would fold onto column 0.
inline int Indice(int pixel, int taille) { return pixel < 0 ? -1 : pixel / taille; }
// Left (or top) of a piece picture resting over the square of this column (or row).
inline int Repos(int indice, int taille) { return indice * taille + DebutDessin + MargePiece; }
// Left (or top) of the frame over that square.
inline int Cadre(int indice, int taille) { return indice * taille + DebutDessin; }

} // namespace Geometrie
