// The opening book's generator: from the opening position, the moves of each position scored
// by searches of our own engine to a fixed depth, the best few within a margin kept and their
// positions taken further, ply after ply. With --tri, every move is first scored at that
// shallower depth and only the best --candidats searched deep. Deterministic: the same engine
// gives the same book, on any number of threads. With --journal, each position is written
// there as it is done, and a run stopped goes on from it. Writes the book on standard output
// (scripts/livre puts it in resources/livre).
//   quadrelle_livre [--plies N] [--profondeur D] [--marge M] [--largeur L] [--fils F]
//                   [--tri D] [--candidats N] [--journal FICHIER]

#include "expert/livre.h"
#include "draughts/fen.h"
#include "draughts/generation.h"
#include "draughts/notation.h"
#include "etude/valeur.h"
#include "expert/moteur.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// By default, the book of resources/livre.
struct Reglages {
    int plies = 6;
    int profondeur = 17;
    int marge = 15;
    int largeur = 3;
    int fils = 3;
    int tri = 11;      // 0: every move searched deep
    int candidats = 4; // after the sort, the moves searched deep
    std::string journal;

    // What a position's line depends on: a journal made otherwise is not taken up.
    std::string Entete() const {
        return "quadrelle-livre-journal 2 profondeur " + std::to_string(profondeur) + " marge " +
               std::to_string(marge) + " largeur " + std::to_string(largeur) + " tri " +
               std::to_string(tri) + " candidats " + std::to_string(candidats);
    }
};

using Note = Expert::Livre::Choix;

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

std::string Ligne(const Dames::Position& position, const std::vector<Note>& notes) {
    Dames::ListeCoups legaux;
    Dames::GenererCoups(position, Dames::Regles::Officielles, legaux);
    std::string ligne = Dames::EcrireFen(position);
    for (const Note& note : notes)
        ligne += " " + Dames::NoterCoup(note.coup, legaux) + " " + std::to_string(note.score);
    return ligne;
}

// The positions done by an earlier run, by their FEN; an error if the journal was made with
// other settings or is damaged.
std::map<std::string, std::vector<Note>> Reprendre(const Reglages& reglages) {
    std::map<std::string, std::vector<Note>> faites;
    std::ifstream journal(reglages.journal);
    std::string ligne;
    if (!journal || !std::getline(journal, ligne)) return faites;
    if (ligne != reglages.Entete())
        throw std::runtime_error("Le journal « " + reglages.journal +
                                 " » a été fait avec d'autres réglages : « " + ligne + " ».");
    while (std::getline(journal, ligne)) {
        auto lue = Expert::Livre::LireLigne(ligne);
        // The last line of a run stopped while writing it is done again.
        if (std::holds_alternative<std::string>(lue)) continue;
        auto& [position, notes] = std::get<Expert::Livre::Ligne>(lue);
        faites[Dames::EcrireFen(position)] = std::move(notes);
    }
    return faites;
}

bool FinitSurUneLigne(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary | std::ios::ate);
    if (!fichier || fichier.tellg() == 0) return true;
    fichier.seekg(-1, std::ios::end);
    return fichier.get() == '\n';
}

// Writes each position to the journal as it is done, its header first in a new journal.
class Journal {
public:
    explicit Journal(const Reglages& reglages) : faites_(Reprendre(reglages)) {
        if (reglages.journal.empty()) return;
        const bool nouveau = faites_.empty();
        const bool coupe = !nouveau && !FinitSurUneLigne(reglages.journal);
        fichier_.open(reglages.journal, nouveau ? std::ios::trunc : std::ios::app);
        if (nouveau) fichier_ << reglages.Entete() << std::endl;
        // The line a stopped run left half written stays alone: it is done again.
        if (coupe) fichier_ << std::endl;
        if (!fichier_)
            throw std::runtime_error("Le journal « " + reglages.journal + " » ne s'écrit pas.");
    }

    const std::vector<Note>* Trouver(const std::string& fen) const {
        const auto trouvee = faites_.find(fen);
        return trouvee == faites_.end() ? nullptr : &trouvee->second;
    }

    void Ecrire(const std::string& ligne) {
        if (!fichier_.is_open()) return;
        const std::lock_guard garde(verrou_);
        fichier_ << ligne << std::endl;
    }

private:
    std::map<std::string, std::vector<Note>> faites_;
    std::ofstream fichier_;
    std::mutex verrou_;
};

bool Lire(const std::vector<std::string>& arguments, Reglages& reglages) {
    std::map<std::string, int*> options = {{"--plies", &reglages.plies},
                                           {"--profondeur", &reglages.profondeur},
                                           {"--marge", &reglages.marge},
                                           {"--largeur", &reglages.largeur},
                                           {"--fils", &reglages.fils},
                                           {"--tri", &reglages.tri},
                                           {"--candidats", &reglages.candidats}};
    if (arguments.size() % 2 != 0) return false;
    for (std::size_t k = 0; k < arguments.size(); k += 2) {
        const std::string& texte = arguments[k + 1];
        if (arguments[k] == "--journal") {
            reglages.journal = texte;
            continue;
        }
        const auto option = options.find(arguments[k]);
        if (option == options.end()) return false;
        const auto [fin, faute] =
            std::from_chars(texte.data(), texte.data() + texte.size(), *option->second);
        if (faute != std::errc() || fin != texte.data() + texte.size() || *option->second < 0 ||
            *option->second > 100)
            return false;
    }
    return reglages.fils > 0 && reglages.largeur > 0 && reglages.profondeur > 0 &&
           reglages.candidats > 0;
}

// The kept moves of each position of a row, on `fils` threads, each position done whole by one.
std::vector<std::vector<Note>> Rangee(const std::vector<Dames::Position>& rangee,
                                      const Reglages& reglages, Journal& journal) {
    std::vector<std::vector<Note>> gardees(rangee.size());
    std::atomic<std::size_t> suivante{0}, faites{0};
    auto travail = [&] {
        Expert::Moteur moteur(32);
        moteur.UtiliserLivre(nullptr);
        for (std::size_t k; (k = suivante++) < rangee.size();) {
            const std::string fen = Dames::EcrireFen(rangee[k]);
            if (const auto* deja = journal.Trouver(fen)) {
                gardees[k] = *deja;
            } else {
                gardees[k] = Garder(rangee[k], reglages, moteur);
                journal.Ecrire(Ligne(rangee[k], gardees[k]));
            }
            std::fprintf(stderr, "\r  %zu/%zu positions   ", ++faites, rangee.size());
        }
    };
    std::vector<std::jthread> fils;
    for (int f = 0; f < reglages.fils; ++f) fils.emplace_back(travail);
    return gardees;
}

} // namespace

int main(int argc, char* argv[]) {
    Reglages reglages;
    if (!Lire({argv + 1, argv + argc}, reglages)) {
        std::cerr << "Usage : quadrelle_livre [--plies N] [--profondeur D] [--marge M] "
                     "[--largeur L] [--fils F] [--tri D] [--candidats N] [--journal FICHIER]\n";
        return 2;
    }
    try {
        Journal journal(reglages);
        std::vector<Dames::Position> rangee = {Dames::PositionDeDepart()};
        std::vector<std::string> lignes;
        for (int ply = 0; ply < reglages.plies && !rangee.empty(); ++ply) {
            const auto gardees = Rangee(rangee, reglages, journal);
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
            std::cerr << "\rply " << ply + 1 << " : " << lignes.size() << " positions" << std::endl;
        }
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
