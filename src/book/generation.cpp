#include "book/generation.h"
#include "book/lignes.h"
#include "rules/fen.h"
#include "rules/generation.h"
#include "study/valeur.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>

namespace Livres {

namespace {

// Each move by the score of a search of the position it leads to, best first. The table is
// kept from one move to the next: the position's searches share their lines. The search goes
// through the replies that are forced: a move that leaves one reply, an exchange offered,
// would otherwise be judged before the capture, by the evaluation alone.
std::vector<Note> Noter(const Dames::Position& position, const std::vector<Dames::Coup>& coups,
                        int profondeur, Expert::Moteur& moteur) {
    std::vector<Note> notes;
    for (const Dames::Coup& coup : coups) {
        Dames::Position suivante = position;
        suivante.Jouer(coup);
        const auto vu = Etude::Evaluer(moteur,
                                       suivante,
                                       Dames::Regles::Officielles,
                                       {},
                                       {.profondeur = profondeur, .livre = false});
        notes.push_back({coup, -vu.score});
    }
    std::stable_sort(
        notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.score > b.score; });
    return notes;
}

std::vector<Dames::Coup> Coups(const std::vector<Note>& notes) {
    std::vector<Dames::Coup> coups;
    for (const Note& note : notes) coups.push_back(note.coup);
    return coups;
}

// The moves the book keeps in a position: within the margin of the best, at most largeur.
std::vector<Note> Garder(const Dames::Position& position, const Reglages& reglages,
                         Expert::Moteur& moteur) {
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
    std::vector<Dames::Coup> coups(legaux.begin(), legaux.end());
    moteur.NouvellePartie();
    if (reglages.tri > 0) {
        auto triees = Noter(position, coups, reglages.tri, moteur);
        if (triees.size() > static_cast<std::size_t>(reglages.candidats))
            triees.resize(static_cast<std::size_t>(reglages.candidats));
        coups = Coups(triees);
    }
    auto notes = Noter(position, coups, reglages.profondeur, moteur);
    const int seuil = notes.front().score - reglages.marge;
    std::erase_if(notes, [&](const Note& note) { return note.score < seuil; });
    if (notes.size() > static_cast<std::size_t>(reglages.largeur))
        notes.resize(static_cast<std::size_t>(reglages.largeur));
    return notes;
}

// The kept moves of each position of a row, on `fils` threads, each position done whole by one.
std::vector<std::vector<Note>> Rangee(const std::vector<Dames::Position>& rangee,
                                      const Reglages& reglages, Journal& journal) {
    std::vector<std::vector<Note>> gardees(rangee.size());
    EnParallele(rangee.size(), reglages.fils, [&](std::size_t k, Expert::Moteur& moteur) {
        if (const auto* deja = journal.Trouver(Dames::EcrireFen(rangee[k]))) {
            gardees[k] = *deja;
            return;
        }
        gardees[k] = Garder(rangee[k], reglages, moteur);
        journal.Ecrire(rangee[k], gardees[k]);
    });
    return gardees;
}

// The first rows' lines, and each position's kept moves by its FEN for the lines beyond.
std::vector<std::string> Rangs(const Reglages& reglages, Journal& journal,
                               std::map<std::string, std::vector<Note>>& rangs) {
    std::vector<Dames::Position> rangee = {Dames::PositionDeDepart()};
    std::vector<std::string> lignes;
    for (int ply = 0; ply < reglages.plies && !rangee.empty(); ++ply) {
        const auto gardees = Rangee(rangee, reglages, journal);
        // The next row in the order of the FEN, each position once.
        std::map<std::string, Dames::Position> suivantes;
        for (std::size_t k = 0; k < rangee.size(); ++k) {
            lignes.push_back(Ligne(rangee[k], gardees[k]));
            rangs[Dames::EcrireFen(rangee[k])] = gardees[k];
            for (const Note& note : gardees[k]) {
                Dames::Position apres = rangee[k];
                apres.Jouer(note.coup);
                suivantes.emplace(Dames::EcrireFen(apres), apres);
            }
        }
        rangee.clear();
        for (const auto& [fen, position] : suivantes) rangee.push_back(position);
        std::cerr << "\rply " << ply + 1 << " : " << lignes.size() << " positions" << std::endl;
    }
    return lignes;
}

} // namespace

void Generer(const Reglages& reglages, std::ostream& sortie) {
    Journal journal(reglages);
    std::map<std::string, std::vector<Note>> rangs;
    std::vector<std::string> lignes = Rangs(reglages, journal, rangs);
    for (std::string& ligne : Prolonger(rangs, reglages, journal))
        lignes.push_back(std::move(ligne));
    std::uint64_t somme = Expert::Livre::Sommer(Expert::Livre::SommeDepart, Expert::Livre::Entete);
    sortie << Expert::Livre::Entete << '\n';
    for (const std::string& ligne : lignes) {
        somme = Expert::Livre::Sommer(somme, ligne);
        sortie << ligne << '\n';
    }
    char texte[32];
    std::snprintf(texte, sizeof texte, "somme %016llx", static_cast<unsigned long long>(somme));
    sortie << texte << '\n';
}

} // namespace Livres
