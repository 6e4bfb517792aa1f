#pragma once

#include <initializer_list>
#include <string>

// The game's words are French; the window may show them in another language. lupdate finds
// each text marked with this macro, in any room; to the compiler it is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Puts a French text in the language of the window. The window installs its own; without it,
// as in the commands, the protocols and the tests, the text stays French.
using TTraducteur = std::string (*)(const char* texte);
void InstallerTraducteur(TTraducteur traducteur);
std::string Traduire(const char* texte);
// The same, with %1, %2... of the translated text replaced by the values, in order.
std::string Traduire(const char* texte, std::initializer_list<std::string> valeurs);
