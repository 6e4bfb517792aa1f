#pragma once

// The collection of exercises the program comes with (resources/exercices/exercices.txt,
// made by tools/generators/exercices.cpp), one exercise a line:
//   quadrelle-exercices 1
//   ID<TAB>FEN<TAB>DIFFICULTE<TAB>PROFONDEUR<TAB>MOTIF<TAB>COUP COUP ...
//   somme HEX                           (FNV-1a, 64 bits, of every line before it)
// MOTIF is "pieces", "dame" or "finale"; the moves are the solution, both sides, the solver's
// first, written as players write them.

#include "exercises/exercice.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Exercices {

inline constexpr const char* EnteteCollection = "quadrelle-exercices 1";

class Collection {
public:
    // The collection, or why the file is refused, in French.
    static std::variant<Collection, std::string> Lire(const std::filesystem::path& chemin);
    // A line of the file, or why it is refused: its moves legal one after the other.
    static std::variant<Exercice, std::string> LireLigne(const std::string& ligne);
    static std::string EcrireLigne(const Exercice& exercice);
    // The whole file; false when it could not be written.
    static bool Ecrire(const std::filesystem::path& chemin, const std::vector<Exercice>& exercices);

    const std::vector<Exercice>& Tous() const { return exercices_; }
    // The exercise of that id, or none.
    const Exercice* Trouver(int id) const;

private:
    std::vector<Exercice> exercices_;
};

// The program's collection, from the first data folder that holds one; why it cannot be had.
std::variant<Collection, std::string> CollectionDuProgramme();

} // namespace Exercices
