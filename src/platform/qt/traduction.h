#pragma once

#include <QString>

#include <string>

class QTranslator;

// Installs Qt's own French texts (file dialogs, standard buttons, context menus); false
// when Qt's French translation is not installed, and Qt then speaks English.
bool TraduireQt(QTranslator& traducteur);

// Installs the game's English texts, built into the program, for the window and for the
// game's composed texts; false when they cannot be read, and the game stays French.
bool TraduireEnAnglais(QTranslator& traducteur);

// A text of the game in the window's language: itself when it has no translation.
QString Traduit(const std::string& texte);
