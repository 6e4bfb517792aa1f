#include "rules/traduisible.h"

#include <gtest/gtest.h>

namespace {

// The values go where the text puts their number, once: a file's name holding "%2" stays so.
TEST(Langue, LesValeursPrennentLaPlaceDeLeurNumero) {
    struct Cas {
        const char* texte;
        std::initializer_list<std::string> valeurs;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Profondeur %1", {"7"}, "Profondeur 7"},
        {"%1 « %2 » :\n%3",
         {"Impossible d'ouvrir", "a%2b%1.dam", "Disque plein"},
         "Impossible d'ouvrir « a%2b%1.dam » :\nDisque plein"},
        {"%2 puis %1", {"un", "deux"}, "deux puis un"},
        {"100 % et %3", {"un"}, "100 % et %3"},
        {"fin %", {"un"}, "fin %"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Traduire(c.texte, c.valeurs), c.attendu) << c.texte;
}

} // namespace
