#pragma once

#include "rules/pdn.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The journal of the games played in the window: each game is written to the PDN file of the
// month it began in, again after each of its moves, so that a game cut short by a crash is
// found there whole up to its last move. The other games of the file are kept byte for byte,
// even when the file is damaged: the journal only ever replaces its own game's text.
class TJournal {
public:
    // A new game, in this folder, begun on this date ("2027.01.04"); nothing is written
    // before its first move.
    void Commencer(const std::filesystem::path& dossier, const std::string& date);
    // The game is no more written: a new one begins, or the journal is off.
    void Arreter();
    bool EnCours() const { return !fichier_.empty(); }
    const std::string& Date() const { return date_; }
    const std::filesystem::path& Fichier() const { return fichier_; }
    // The result last written, "*" while the game goes on.
    const std::string& Resultat() const { return resultat_; }

    // Writes the game as it stands in place of what was written of it; the reason, in
    // French, when the file could not be read or written, the file then as it was.
    std::optional<std::string> Ecrire(const Dames::PartiePdn& partie);
    // Set once the player has been told that the journal could not be written, so that he is
    // told once a game, not at every move.
    bool Signale = false;

private:
    std::filesystem::path fichier_;
    std::string date_;
    std::string ecrit_; // the game's text as last written; empty before its first move
    std::string resultat_ = "*";
};

// The file of a month in the journal's folder: "2027-01.pdn" for a date "2027.01.04".
std::filesystem::path FichierDuMois(const std::filesystem::path& dossier, const std::string& date);

// The game as the journal writes it, with its marks when it was reviewed.
std::string TexteDuJournal(const Dames::PartiePdn& partie);

// The file's text with the game's old text put back by its new one, or the new one added after
// the others when the file no longer holds the old one.
std::string RemplacerPartie(const std::string& contenu, const std::string& ancien,
                            const std::string& nouveau);
