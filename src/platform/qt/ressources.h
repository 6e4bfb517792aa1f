#pragma once

#include "game/composants.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <string>

// The pictures compiled into the program, and the folder of its data files.
QIcon IconeProgramme();
// The icon of a menu item by its index in the menus' image list; none for an unknown one.
QIcon IconeMenu(int indice);
// A lamp of the status bar, 16 x 16, transparent where olive.
QPixmap Lampe(TLampe lampe);
// The screen cursor of this number, in the desktop's own cursor theme.
QCursor Pointeur(int curseur);
// Next to the program in the build tree, share/quadrelle once installed; never the
// working folder.
QString DossierDonnees();
// A sound or music file of the game, by its bare name, in the data folder.
std::string FichierSon(const std::string& nom);
