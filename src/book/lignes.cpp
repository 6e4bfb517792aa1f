#include "book/lignes.h"
#include "rules/fen.h"
#include "rules/generation.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>

namespace Livres {

namespace {

// A position met, and the colour the book plays there.
struct Noeud {
    Dames::Position position;
    Dames::Camp livre;
};

// The engine's moves on a fresh table at its three budgets, each once: what an opponent without
// a book plays there, at a fast game or a slower one.
std::vector<Dames::Coup> Reponses(const Dames::Position& position, const Reglages& reglages,
                                  Expert::Moteur& moteur) {
    std::vector<Dames::Coup> coups;
    for (std::uint64_t noeuds = reglages.noeuds * 1000ULL, k = 0; k < 3; ++k, noeuds /= 10) {
        moteur.NouvellePartie();
        const auto trouve = moteur.Chercher(
            position, Dames::Regles::Officielles, {}, {.noeuds = noeuds, .livre = false});
        if (trouve.trouve && std::ranges::find(coups, trouve.coup) == coups.end())
            coups.push_back(trouve.coup);
    }
    return coups;
}

// The book's move, by a search to its depth: its line.
std::vector<Note> Chercher(const Dames::Position& position, const Reglages& reglages,
                           Expert::Moteur& moteur) {
    moteur.NouvellePartie();
    const auto trouve = moteur.Chercher(position,
                                        Dames::Regles::Officielles,
                                        {},
                                        {.profondeur = reglages.profondeur, .livre = false});
    return {{trouve.coup, trouve.dernier.score}};
}

std::vector<Dames::Coup> AuChoix(const std::vector<Note>& notes) {
    std::vector<Dames::Coup> coups;
    for (const Note& note : Expert::Livre::AuChoix(notes)) coups.push_back(note.coup);
    return coups;
}

// What follows a position met: the moves to follow, and its new line if the book plays there.
struct Suite {
    std::vector<Dames::Coup> coups;
    std::optional<std::vector<Note>> notes;
};

Suite Suivre(const Noeud& noeud, const std::map<std::string, std::vector<Note>>& rangs,
             const Reglages& reglages, Journal& journal, Expert::Moteur& moteur) {
    Dames::ListeCoups legaux;
    Dames::GenererCoups(noeud.position, Dames::Regles::Officielles, legaux);
    if (legaux.Taille() <= 1) return {{legaux.begin(), legaux.end()}, std::nullopt};
    if (noeud.position.trait != noeud.livre)
        return {Reponses(noeud.position, reglages, moteur), std::nullopt};
    const std::string fen = Dames::EcrireFen(noeud.position);
    if (const auto rang = rangs.find(fen); rang != rangs.end())
        return {AuChoix(rang->second), std::nullopt};
    if (const auto* deja = journal.Trouver(fen)) return {{deja->front().coup}, *deja};
    auto notes = Chercher(noeud.position, reglages, moteur);
    journal.Ecrire(noeud.position, notes);
    return {{notes.front().coup}, notes};
}

} // namespace

std::vector<std::string> Prolonger(const std::map<std::string, std::vector<Note>>& rangs,
                                   const Reglages& reglages, Journal& journal) {
    // By the colour the book plays and the FEN: each position once, in an order of its own.
    std::map<std::string, Noeud> rangee;
    for (const Dames::Camp camp : {Dames::Camp::Blanc, Dames::Camp::Noir})
        rangee.emplace(std::to_string(Dames::Indice(camp)) +
                           Dames::EcrireFen(Dames::PositionDeDepart()),
                       Noeud{Dames::PositionDeDepart(), camp});
    std::vector<std::string> lignes;
    std::set<std::string> ecrites;
    for (int ply = 0; ply < reglages.prolonger && !rangee.empty(); ++ply) {
        std::vector<Noeud> noeuds;
        for (const auto& [cle, noeud] : rangee) noeuds.push_back(noeud);
        std::vector<Suite> suites(noeuds.size());
        EnParallele(noeuds.size(), reglages.fils, [&](std::size_t k, Expert::Moteur& moteur) {
            suites[k] = Suivre(noeuds[k], rangs, reglages, journal, moteur);
        });
        rangee.clear();
        for (std::size_t k = 0; k < noeuds.size(); ++k) {
            if (suites[k].notes && ecrites.insert(Dames::EcrireFen(noeuds[k].position)).second)
                lignes.push_back(Ligne(noeuds[k].position, *suites[k].notes));
            for (const Dames::Coup& coup : suites[k].coups) {
                Noeud apres = noeuds[k];
                apres.position.Jouer(coup);
                rangee.emplace(std::to_string(Dames::Indice(apres.livre)) +
                                   Dames::EcrireFen(apres.position),
                               apres);
            }
        }
        std::cerr << "\rlignes, ply " << ply + 1 << " : " << noeuds.size() << " positions, "
                  << lignes.size() << " nouvelles" << std::endl;
    }
    return lignes;
}

} // namespace Livres
