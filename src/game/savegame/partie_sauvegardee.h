#pragma once

#include "game/board/codes.h"

#include <cstdint>
#include <optional>
#include <string>

// A saved game: what a .dam file holds, read from one or to be written to one. The turn is
// always the player's, since a game is saved only while it is the player's turn.
struct PartieSauvegardee {
    TPlateau Plateau{};
    std::optional<std::string> Message; // the message panel's text (UTF-8), current layout only
    std::uint8_t TasJoueur = 0;
    std::uint8_t TasOrdi = 0;
    bool CouleurInverse = false;
    std::uint8_t Niveau = 1;

    bool operator==(const PartieSauvegardee&) const = default;
};

// The fixed words of the current layout, shared by the reader and the writer.
namespace Dam {
inline constexpr const char* EnTete = "Fichier de sauvegarde";
inline constexpr const char* Signature = "Quadrelle v.2 © Tarvel "; // one blank at the end
inline constexpr const char* CouleurInverseVraie = "COULEURINVERSE=true";
inline constexpr const char* CouleurInverseFausse = "COULEURINVERSE=false";
inline constexpr const char* PrefixeNiveau = "niveau=";
// Levels 1 to 3, and 4 for the expert.
inline constexpr std::uint8_t NiveauMax = 4;
inline constexpr const char* Extension = ".DAM"; // compared in capitals
inline constexpr int LignesActuelles = 107;
inline constexpr int LignesAnciennes = 149;
} // namespace Dam
