#pragma once

#include "platform/plateforme.h"

#include <QWidget>

// A modal message box of one of the game's four kinds: its title, its icon, its buttons.
Reponse MontrerBoite(QWidget* parent, TypeBoite type, const std::string& texte, Boutons boutons);
