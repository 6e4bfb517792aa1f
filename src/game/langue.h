#pragma once

#include <string>

// The game's words are French; the window may show them in another language. lupdate finds
// each text marked with this macro; to the compiler it is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Puts a French text in the language of the window. The window installs its own; without it,
// as in the commands and the tests, the text stays French.
using TTraducteur = std::string (*)(const char* texte);
void InstallerTraducteur(TTraducteur traducteur);
std::string Traduire(const char* texte);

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
