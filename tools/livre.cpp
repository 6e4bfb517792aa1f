// The opening book's generator: from the opening position, every legal move of each position
// scored by a search of our own engine to a fixed depth, the best few within a margin kept
// and their positions taken further, ply after ply. Deterministic: the same engine gives the
// same book. Writes the book on standard output (scripts/livre puts it in resources/livre).
//   quadrelle_livre [--plies N] [--profondeur D] [--marge M] [--largeur L] [--fils F]

#include "expert/livre.h"
#include "draughts/fen.h"
#include "draughts/generation.h"
#include "draughts/notation.h"
#include "expert/moteur.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Reglages {
    int plies = 5;
    int profondeur = 10;
    int marge = 15;
    int largeur = 3;
    int fils = 2;
};

struct Note {
    Dames::Coup coup;
    int score;
};

// Each move of the position by the score of a search of the position it leads to, best first.
std::vector<Note> Noter(const Dames::Position& position, int profondeur, Expert::Moteur& moteur) {
    Dames::ListeCoups coups;
    Dames::GenererCoups(position, Dames::Regles::Officielles, coups);
    std::vector<Note> notes;
    for (const Dames::Coup& coup : coups) {
        Dames::Position suivante = position;
        suivante.Jouer(coup);
        moteur.NouvellePartie();
        const auto vu =
            moteur.Chercher(suivante, Dames::Regles::Officielles, {}, {.profondeur = profondeur});
        notes.push_back({coup, vu.trouve ? -vu.dernier.score : Expert::Gain});
    }
    std::stable_sort(
        notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.score > b.score; });
    return notes;
}

std::string Ligne(const Dames::Position& position, const std::vector<Note>& notes) {
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
    std::string ligne = Dames::EcrireFen(position);
    for (const Note& note : notes)
        ligne += " " + Dames::NoterCoup(note.coup, legaux) + " " + std::to_string(note.score);
    return ligne;
}

bool Lire(const std::vector<std::string>& arguments, Reglages& reglages) {
    std::map<std::string, int*> options = {{"--plies", &reglages.plies},
                                           {"--profondeur", &reglages.profondeur},
                                           {"--marge", &reglages.marge},
                                           {"--largeur", &reglages.largeur},
                                           {"--fils", &reglages.fils}};
    if (arguments.size() % 2 != 0) return false;
    for (std::size_t k = 0; k < arguments.size(); k += 2) {
        const auto option = options.find(arguments[k]);
        if (option == options.end()) return false;
        const std::string& texte = arguments[k + 1];
        const auto [fin, faute] =
            std::from_chars(texte.data(), texte.data() + texte.size(), *option->second);
        if (faute != std::errc() || fin != texte.data() + texte.size() || *option->second < 0 ||
            *option->second > 100)
            return false;
    }
    return reglages.fils > 0 && reglages.largeur > 0 && reglages.profondeur > 0;
}

} // namespace

int main(int argc, char* argv[]) {
    Reglages reglages;
    if (!Lire({argv + 1, argv + argc}, reglages)) {
        std::cerr << "Usage : quadrelle_livre [--plies N] [--profondeur D] [--marge M] "
                     "[--largeur L] [--fils F]\n";
        return 2;
    }
    std::vector<Dames::Position> rangee = {Dames::PositionDeDepart()};
    std::vector<std::string> lignes;
    for (int ply = 0; ply < reglages.plies && !rangee.empty(); ++ply) {
        std::vector<std::vector<Note>> gardees(rangee.size());
        std::atomic<std::size_t> suivante{0};
        auto travail = [&] {
            Expert::Moteur moteur(32);
            moteur.UtiliserLivre(nullptr);
            for (std::size_t k; (k = suivante++) < rangee.size();) {
                auto notes = Noter(rangee[k], reglages.profondeur, moteur);
                const int seuil = notes.front().score - reglages.marge;
                std::erase_if(notes, [&](const Note& note) { return note.score < seuil; });
                if (notes.size() > static_cast<std::size_t>(reglages.largeur))
                    notes.resize(static_cast<std::size_t>(reglages.largeur));
                gardees[k] = std::move(notes);
            }
        };
        std::vector<std::thread> fils;
        for (int f = 0; f < reglages.fils; ++f) fils.emplace_back(travail);
        for (auto& f : fils) f.join();
        // The next row in the order of the FEN, each position once.
        std::map<std::string, Dames::Position> suivantes;
        for (std::size_t k = 0; k < rangee.size(); ++k) {
            lignes.push_back(Ligne(rangee[k], gardees[k]));
            for (const Note& note : gardees[k]) {
                Dames::Position apres = rangee[k];
                apres.Jouer(note.coup);
                suivantes.emplace(Dames::EcrireFen(apres), apres);
            }
        }
        rangee.clear();
        for (const auto& [fen, position] : suivantes) rangee.push_back(position);
        std::cerr << "ply " << ply + 1 << " : " << lignes.size() << " positions" << std::endl;
    }
    std::uint64_t somme = Expert::Livre::Sommer(Expert::Livre::SommeDepart, Expert::Livre::Entete);
    std::cout << Expert::Livre::Entete << '\n';
    for (const std::string& ligne : lignes) {
        somme = Expert::Livre::Sommer(somme, ligne);
        std::cout << ligne << '\n';
    }
    char texte[32];
    std::snprintf(texte, sizeof texte, "somme %016llx", static_cast<unsigned long long>(somme));
    std::cout << texte << '\n';
    return std::cout ? 0 : 1;
}
