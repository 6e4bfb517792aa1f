#pragma once

#include "platform/plateforme.h"

#include <string>
#include <vector>

class TFeuilleDamier;
struct TMenuItem;
// The handler of a menu item: a method of the game, given the item clicked.
using TClic = void (TFeuilleDamier::*)(TMenuItem* sender);

// The window's components that the game drives, as plain data: the game sets them, the Qt
// window mirrors them, tests read them. Texts are UTF-8.

struct TPanel {
    std::string Caption;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct TMenuItem {
    std::string Caption;
    std::string ShortCut;
    std::string Hint;
    bool Checked = false;
    bool Enabled = true;
    // Items of one non-zero radio group uncheck each other.
    int GroupIndex = 0;
    int Tag = 0;
    int ImageIndex = -1;
    // None: the command does nothing yet.
    TClic OnClick = nullptr;
    // Not empty: the item opens this sub-menu and has no command of its own.
    std::vector<TMenuItem*> Articles;
};

// One menu of the menu bar: its title and its items, a null item standing for a separator.
struct TMenu {
    TMenuItem* Titre;
    std::vector<TMenuItem*> Articles;
};

struct TTimer {
    bool Enabled = true;
    int Interval = 1000;
};

struct TProgressBar {
    bool Visible = false;
    int Position = 0;
};

// Pictures of the four lamps of the hint buttons; an icon shows one of them.
enum class TLampe { Vert, Rouge, VertBrille, RougeBrille };

struct TImage {
    bool Visible = true;
    bool Enabled = true;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Tag = 0;
};

// A hint lamp of the status bar: a 16 x 16 picture in the level panel.
struct TIcone {
    TLampe Picture = TLampe::Vert;
    std::string Hint;
    int Left = 0;
    int Top = 0;
    int Width = 16;
    int Height = 16;
};

struct TShape {
    bool Visible = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    unsigned CouleurCadre = 0xFFFFFF;
};

// The keys that play on the board, as the window hands them over; the others are characters.
enum class TTouche { Caractere, Gauche, Droite, Haut, Bas, Espace, Entree, Echap, Effacer };

// Screen cursors, numbered as the game's resources load them.
namespace Curseur {
inline constexpr int Defaut = 0;
inline constexpr int Sablier = -11;
inline constexpr int Poing = 11;
inline constexpr int MainOuverte = 12;
inline constexpr int MainPointee = 13;
} // namespace Curseur
