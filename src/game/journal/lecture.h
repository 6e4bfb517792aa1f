#pragma once

#include "platform/ligne_journal.h"
#include "rules/pdn.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A game of the journal, its text as the file holds it and as the PDN reader reads it.
struct TPartieDuJournal {
    std::filesystem::path Fichier;
    std::string Texte;
    Dames::PartiePdn Pdn;
};

// The journal's games, the oldest first; a game or a file that cannot be read is left out of
// them and said in Erreurs ("2027-01.pdn, partie 3 : ..."), the others read all the same.
struct TJournalLu {
    std::vector<TPartieDuJournal> Parties;
    std::vector<std::string> Erreurs;
};
TJournalLu LireJournal(const std::filesystem::path& dossier);

// A file's text cut into its games, each from its first tag to the next game's, with whatever
// comes before the first tag on its own: joined again they are the text, byte for byte.
std::vector<std::string> DecouperParties(const std::string& contenu);

// The game as "Mes parties" lists it, from the side of the player, who is the one the
// computer (named "Quadrelle") does not play.
TLigneJournal LigneDuJournal(const TPartieDuJournal& partie, std::size_t rang);

// The game taken out of its file, the others left as they are; the French reason on failure,
// and then the file is as it was.
std::optional<std::string> SupprimerDuJournal(const TPartieDuJournal& partie);
