#pragma once

class FenetreJeu;
class QKeyEvent;

// A key pressed over the board, handed to the game; false for the keys it does not take
// (those of the menus' shortcuts).
bool RelayerTouche(FenetreJeu& fenetre, const QKeyEvent& touche);
