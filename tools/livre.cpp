// The opening book's generator: from the opening position, the moves of each position scored
// by searches of our own engine to a fixed depth, the best few within a margin kept and their
// positions taken further, ply after ply. With --tri, every move is first scored at that
// shallower depth and only the best --candidats searched deep. Deterministic: the same engine
// gives the same book, on any number of threads. With --journal, each position is written
// there as it is done, and a run stopped goes on from it. Writes the book on standard output
// (scripts/livre puts it in resources/livre). Then, to --prolonger plies, the lines the engine
// meets (tools/livre_lignes.h), --noeuds the thousands of nodes of its longest reply.
//   quadrelle_livre [--plies N] [--profondeur D] [--marge M] [--largeur L] [--fils F]
//                   [--tri D] [--candidats N] [--prolonger P] [--noeuds K] [--journal FICHIER]

#include "expert/moteur.h"
#include "livre_journal.h"
#include "livre_lignes.h"
#include "rules/fen.h"
#include "rules/generation.h"
#include "rules/notation.h"
#include "study/valeur.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Livres::Note;
using Livres::Reglages;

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

bool Lire(const std::vector<std::string>& arguments, Reglages& reglages) {
    // Each option's value and its largest.
    std::map<std::string, std::pair<int*, int>> options = {
        {"--plies", {&reglages.plies, 100}},
        {"--profondeur", {&reglages.profondeur, 100}},
        {"--marge", {&reglages.marge, 100}},
        {"--largeur", {&reglages.largeur, 100}},
        {"--fils", {&reglages.fils, 100}},
        {"--tri", {&reglages.tri, 100}},
        {"--candidats", {&reglages.candidats, 100}},
        {"--prolonger", {&reglages.prolonger, 100}},
        {"--noeuds", {&reglages.noeuds, 1'000'000}}};
    if (arguments.size() % 2 != 0) return false;
    for (std::size_t k = 0; k < arguments.size(); k += 2) {
        const std::string& texte = arguments[k + 1];
        if (arguments[k] == "--journal") {
            reglages.journal = texte;
            continue;
        }
        const auto option = options.find(arguments[k]);
        if (option == options.end()) return false;
        auto [valeur, plafond] = option->second;
        const auto [fin, faute] =
            std::from_chars(texte.data(), texte.data() + texte.size(), *valeur);
        if (faute != std::errc() || fin != texte.data() + texte.size() || *valeur < 0 ||
            *valeur > plafond)
            return false;
    }
    return reglages.fils > 0 && reglages.largeur > 0 && reglages.profondeur > 0 &&
           reglages.candidats > 0 && reglages.noeuds > 0;
}

// The kept moves of each position of a row, on `fils` threads, each position done whole by one.
std::vector<std::vector<Note>> Rangee(const std::vector<Dames::Position>& rangee,
                                      const Reglages& reglages, Livres::Journal& journal) {
    std::vector<std::vector<Note>> gardees(rangee.size());
    Livres::EnParallele(rangee.size(), reglages.fils, [&](std::size_t k, Expert::Moteur& moteur) {
        if (const auto* deja = journal.Trouver(Dames::EcrireFen(rangee[k]))) {
            gardees[k] = *deja;
            return;
        }
        gardees[k] = Garder(rangee[k], reglages, moteur);
        journal.Ecrire(rangee[k], gardees[k]);
    });
    return gardees;
}

} // namespace

int main(int argc, char* argv[]) {
    Reglages reglages;
    if (!Lire({argv + 1, argv + argc}, reglages)) {
        std::cerr << "Usage : quadrelle_livre [--plies N] [--profondeur D] [--marge M] "
                     "[--largeur L] [--fils F] [--tri D] [--candidats N] [--prolonger P] "
                     "[--noeuds K] [--journal FICHIER]\n";
        return 2;
    }
    try {
        Livres::Journal journal(reglages);
        std::map<std::string, std::vector<Note>> rangs;
        std::vector<Dames::Position> rangee = {Dames::PositionDeDepart()};
        std::vector<std::string> lignes;
        for (int ply = 0; ply < reglages.plies && !rangee.empty(); ++ply) {
            const auto gardees = Rangee(rangee, reglages, journal);
            // The next row in the order of the FEN, each position once.
            std::map<std::string, Dames::Position> suivantes;
            for (std::size_t k = 0; k < rangee.size(); ++k) {
                lignes.push_back(Livres::Ligne(rangee[k], gardees[k]));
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
        for (std::string& ligne : Livres::Prolonger(rangs, reglages, journal))
            lignes.push_back(std::move(ligne));
        std::uint64_t somme =
            Expert::Livre::Sommer(Expert::Livre::SommeDepart, Expert::Livre::Entete);
        std::cout << Expert::Livre::Entete << '\n';
        for (const std::string& ligne : lignes) {
            somme = Expert::Livre::Sommer(somme, ligne);
            std::cout << ligne << '\n';
        }
        char texte[32];
        std::snprintf(texte, sizeof texte, "somme %016llx", static_cast<unsigned long long>(somme));
        std::cout << texte << '\n';
        return std::cout ? 0 : 1;
    } catch (const std::exception& erreur) {
        std::cerr << erreur.what() << '\n';
        return 1;
    }
}
