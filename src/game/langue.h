#pragma once

#include "rules/traduisible.h"

#include <string>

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
