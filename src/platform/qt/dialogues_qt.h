#pragma once

#include "platform/plateforme.h"

#include <QWidget>

// An open or save dialog of the game, modal; false when the player cancels it.
bool MontrerDialogue(QWidget* parent, TDialogueFichier& dialogue);
