#pragma once

#include "draughts/traduisible.h"

#include <initializer_list>
#include <string>

// Puts a French text in the language of the window. The window installs its own; without it,
// as in the commands and the tests, the text stays French.
using TTraducteur = std::string (*)(const char* texte);
void InstallerTraducteur(TTraducteur traducteur);
std::string Traduire(const char* texte);
// The same, with %1, %2... of the translated text replaced by the values, in order.
std::string Traduire(const char* texte, std::initializer_list<std::string> valeurs);

// The window speaks English when the stored choice says so ("en"), or, with no choice of
// French ("fr"), when the system's first language is English: LANGUAGE, a list, then LC_ALL,
// LC_MESSAGES and LANG. Any other language leaves the game French.
struct TLangueSysteme {
    const char* language = nullptr;
    const char* lcAll = nullptr;
    const char* lcMessages = nullptr;
    const char* lang = nullptr;
};
bool EnAnglais(const std::string& choix, const TLangueSysteme& systeme);
