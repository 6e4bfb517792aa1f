#pragma once

#include <optional>
#include <string>
#include <vector>

// A game of the journal as "Mes parties" lists it.
struct TLigneJournal {
    std::string Date; // "2027.01.04", as PDN writes dates
    std::string Adversaire;
    bool JoueurNoir = false;
    std::string Couleur; // the player's, as the list shows it
    // From the player's side: "Gagnée", "Perdue", "Nulle", "En cours", in the window's language.
    std::string Resultat;
    int Coups = 0; // the moves of both sides
    bool Revue = false;
    // Its place in the journal, which keeps the games in the order they were played.
    std::size_t Rang = 0;
};

// The columns of the list, which it can be sorted by.
enum class ColonneJournal { Date, Adversaire, Couleur, Resultat, Coups, Revue };

// The lines to show, in this order: those that the filter's words all match (date, opponent,
// colour, result, in any case), sorted by the column; lines equal on it stay in the journal's
// order, newest first when the sort is descending.
std::vector<std::size_t> ClasserJournal(const std::vector<TLigneJournal>& lignes,
                                        ColonneJournal colonne, bool croissant,
                                        const std::string& filtre);

// What the player chose to do with a game of the list.
enum class ActionJournal { Revoir, Continuer, Exporter, Supprimer };
struct TChoixJournal {
    std::size_t Ligne = 0;
    ActionJournal Action = ActionJournal::Revoir;
};
