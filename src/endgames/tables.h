#pragma once

#include "endgames/fichier.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Finales {

// The tables found in some folders, for the search and the analyses: each file checked when
// opened, a refused one named in Messages() and left out, so that the engine goes on without
// it.
class Tables {
public:
    // The folders in order; a material found twice is taken from the first.
    void Charger(const std::vector<std::filesystem::path>& dossiers);

    // The value for the side to move, if a table holds the position.
    std::optional<Valeur> Sonder(const Dames::Position& position) const;
    // The most pieces of a position some table holds; 0 when none is loaded.
    int PiecesMax() const { return piecesMax_; }
    std::size_t Nombre() const { return fichiers_.size(); }
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    // By material, so that a probe allocates nothing: up to seven men and seven kings a side.
    static constexpr int Base = 8;
    static std::size_t Case(const Materiel& materiel);

    std::vector<std::unique_ptr<FichierTable>> fichiers_;
    std::array<const FichierTable*, Base * Base * Base * Base> parMateriel_{};
    std::vector<std::string> messages_;
    int piecesMax_ = 0;
};

// The material a file's name stands for, if it is one of ours: "p0d3_p0d1.qfin".
std::optional<Materiel> MaterielDuNom(const std::string& nom);

// Where the program looks for its tables: the folder of those it comes with, then the user's
// data folder, where "quadrelle finales --generer" writes ($XDG_DATA_HOME/quadrelle/finales).
std::vector<std::filesystem::path> DossiersStandard();
std::filesystem::path DossierUtilisateur();

// The tables of the program, loaded once from the standard folders on first use.
const Tables& TablesCommunes();

} // namespace Finales
