#pragma once

#include "board/codes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// A saved game as read from a .dam file, checked and ready to be put in play.
struct PartieLue {
    TPlateau Plateau{};
    std::optional<std::string> Message; // the message panel's text, current layout only
    std::uint8_t TasJoueur = 0;
    std::uint8_t TasOrdi = 0;
    bool CouleurInverse = false;
    std::uint8_t Niveau = 1;
};

// Either the game read, or the reason in French why it cannot be played.
using ResultatLecture = std::variant<PartieLue, std::string>;

// Reads the text of a .dam file, in either layout.
ResultatLecture LirePartie(const std::string& contenu);
// Reads the file at this path.
ResultatLecture LireFichierPartie(const std::string& chemin);
