#pragma once

#include "expert/moteur.h"
#include "rules/nulles.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

// One side of a match: a position in, a legal move out, or nothing when it played something
// that no legal move gives (which loses the game and is reported).
class Joueur {
public:
    virtual ~Joueur() = default;
    virtual void NouvellePartie(std::uint32_t /*graine*/) {}
    virtual std::optional<Dames::Coup> Jouer(const Dames::SuiviNulle& partie) = 0;
    virtual std::string Nom() const = 0;
    // After its move: whether it has overstepped its clock, which loses the game.
    virtual bool HorsDuTemps() const { return false; }
    // After a move it did not give: whether it fell silent rather than played a wrong move.
    virtual bool SansReponse() const { return false; }
    // The rules it plays by, when it cannot play others.
    virtual std::optional<Dames::Regles> SesRegles() const { return std::nullopt; }
};

// "expert:temps=MS", "expert:profondeur=N", "niveau=N" (the classic computer, 1..3, which
// plays the game's own rules) or a Hub program (match/joueur_hub.h); else the French reason.
std::variant<std::unique_ptr<Joueur>, std::string> CreerJoueur(const std::string& texte,
                                                               Dames::Regles regles);

// The whole number above 0 that follows the prefix and ends the text ("temps=100").
std::optional<int> Valeur(const std::string& texte, const std::string& prefixe);

// The legal move under these rules that leads from one position to the other, if there is one.
std::optional<Dames::Coup> CoupEntre(const Dames::Position& avant, const Dames::Position& apres,
                                     Dames::Regles regles);
