/*
 * Counts, for every position and move in the first plies of each game, how often it was met and
 * how those games ended. Ajouter replays a game and hands each key to Compter, which updates its
 * cell in an open-addressed hash table; Parties and Coups look the same keys up again. Moves
 * themselves are not stored, only their keys, so Coups generates the possible moves and keeps
 * those it finds. Cells are never freed one by one, which lets a search stop at the first free
 * one.
 */
#include "explorer/index.h"
#include "rules/generation.h"

#include <algorithm>
#include <utility>

namespace Explorateur {

namespace {

// Each step can be undone, so different inputs give different outputs, and 0 stays 0. These keys
// are saved in index files: changing a constant here or in the key functions below would leave
// saved entries unfindable.
constexpr std::uint64_t Melanger(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9;
    x ^= x >> 27;
    x *= 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

std::uint64_t CleDe(const Dames::Position& position) {
    // The side to move changes the key, so the same pieces with the other side to play are counted
    // apart. Nesting the mixes keeps equal bits in two boards from cancelling out.
    const std::uint64_t trait = position.trait == Dames::Camp::Noir ? 0x9e3779b97f4a7c15 : 0;
    return Melanger(position.pieces[0] ^
                    Melanger(position.pieces[1] ^ Melanger(position.dames ^ trait)));
}

// Never 0, the mark of a free entry; the position's own entry (the games that reached it) and
// each move's differ by their mixing.
std::uint64_t NonNulle(std::uint64_t cle) { return cle == 0 ? 1 : cle; }
std::uint64_t CleDePosition(std::uint64_t cle) {
    return NonNulle(Melanger(cle ^ 0x5851f42d4c957f2d));
}
std::uint64_t CleDeCoup(std::uint64_t cle, const Dames::Coup& coup) {
    // The position's key goes in too, so the same move played from two positions has two entries.
    return NonNulle(Melanger(cle ^ Melanger(coup.prises + coup.depart * 0x100000001b3ULL +
                                            coup.arrivee * 0x9e3779b97f4a7c15ULL)));
}

// 1 White won, 0 drawn, -1 Black won, 2 unknown.
int ResultatBlanc(const std::string& resultat) {
    if (resultat == "2-0") return 1;
    if (resultat == "0-2") return -1;
    if (resultat == "1-1") return 0;
    // Such a game still adds to the games of an entry, but to none of its wins, draws or losses.
    return 2;
}

std::string LibelleDe(const Dames::Partie& partie) {
    const auto valeur = [&](const char* nom) {
        for (const auto& etiquette : partie.etiquettes)
            if (etiquette.nom == nom && !etiquette.valeur.empty() && etiquette.valeur != "?")
                return etiquette.valeur;
        // A tag that is missing, empty or already "?" ends up here, so a game without tags is
        // labelled "? - ?, ?, ?".
        return std::string("?");
    };
    return valeur("White") + " - " + valeur("Black") + ", " + valeur("Event") + ", " +
           valeur("Date");
}

// Also guarantees free cells, without which the probing loops would not end on an absent key. A
// table of 1024 cells takes 768 entries before it grows.
constexpr double ChargeMax = 0.75;
constexpr std::size_t TailleDepart = 1024;

} // namespace

void CoupsPossibles(const Dames::Position& position, std::vector<Dames::Coup>& coups) {
    coups.clear();
    Dames::ListeCoups liste;
    // A move allowed by both sets of rules is listed once, at its place under the first.
    for (const auto regles : {Dames::Regles::Officielles, Dames::Regles::Classiques}) {
        Dames::GenererCoups(position, regles, liste);
        for (const Dames::Coup& coup : liste)
            if (std::find(coups.begin(), coups.end(), coup) == coups.end()) coups.push_back(coup);
    }
}

const Index::Entree* Index::Trouver(std::uint64_t cle) const {
    // An index with no cells yet would make the modulo below divide by zero.
    if (entrees_.empty()) return nullptr;
    const std::size_t taille = entrees_.size();
    for (std::size_t k = cle % taille;; k = (k + 1) % taille) {
        if (entrees_[k].cle == cle) return &entrees_[k];
        if (entrees_[k].cle == 0) return nullptr;
    }
}

Index::Entree* Index::Trouver(std::uint64_t cle) {
    return const_cast<Entree*>(std::as_const(*this).Trouver(cle));
}

void Index::Agrandir() {
    // The odd size after doubling, 1024 to 2049, leaves the load well under the limit, so the
    // insertions below do not grow the table again.
    std::vector<Entree> anciennes(std::max(TailleDepart, entrees_.size() * 2 + 1));
    anciennes.swap(entrees_);
    occupees_ = 0;
    for (const Entree& entree : anciennes)
        if (entree.cle != 0) Inserer(entree.cle).compte = entree.compte;
}

void Index::Preparer(std::size_t entrees) {
    // Drops any content. The size is chosen so that this many insertions never grow the table:
    // 1500 entries get 2001 cells.
    entrees_.assign(
        std::max(TailleDepart,
                 static_cast<std::size_t>(static_cast<double>(entrees) / ChargeMax) + 1),
        Entree{});
    occupees_ = 0;
}

Index::Entree& Index::Inserer(std::uint64_t cle) {
    // May move every cell, even when the key is already present, so a reference from an earlier
    // call must not be kept across this one.
    if (static_cast<double>(occupees_ + 1) > ChargeMax * static_cast<double>(entrees_.size()))
        Agrandir();
    const std::size_t taille = entrees_.size();
    std::size_t k = cle % taille;
    while (entrees_[k].cle != 0 && entrees_[k].cle != cle) k = (k + 1) % taille;
    if (entrees_[k].cle == 0) {
        entrees_[k].cle = cle;
        ++occupees_;
    }
    return entrees_[k];
}

void Index::Compter(std::uint64_t cle, int resultat) {
    Compte& compte = Inserer(cle).compte;
    ++compte.parties;
    if (resultat == 1) ++compte.gains;
    else if (resultat == 0) ++compte.nulles;
    else if (resultat == -1) ++compte.pertes;
    compte.derniere = NombreParties();
}

void Index::Ajouter(const Dames::Partie& partie) {
    libelles_.push_back(LibelleDe(partie));
    const int blanc = ResultatBlanc(partie.resultat);
    std::vector<std::uint64_t> comptees;
    const auto compter = [&](std::uint64_t cle, Dames::Camp trait) {
        // A position or move that comes back within one game counts once for that game.
        if (std::find(comptees.begin(), comptees.end(), cle) != comptees.end()) return;
        comptees.push_back(cle);
        // Results are seen from the side to move: after "0-2", an entry with Black to move gets a
        // win. Unknown, 2, keeps its value.
        Compter(cle, blanc == 2 || trait == Dames::Camp::Blanc ? blanc : -blanc);
    };
    Dames::Position position = partie.depart;
    const std::size_t plies = std::min<std::size_t>(partie.coups.size(), PliesIndexes);
    // One more position than moves: three moves give four positions, the last counted without a
    // move. The move's key is taken before Jouer, as it belongs to the position it leaves.
    for (std::size_t k = 0; k <= plies; ++k) {
        const std::uint64_t cle = CleDe(position);
        compter(CleDePosition(cle), position.trait);
        if (k == plies) break;
        compter(CleDeCoup(cle, partie.coups[k]), position.trait);
        position.Jouer(partie.coups[k]);
    }
}

std::uint32_t Index::Parties(const Dames::Position& position) const {
    const Entree* entree = Trouver(CleDePosition(CleDe(position)));
    return entree ? entree->compte.parties : 0;
}

std::vector<CoupJoue> Index::Coups(const Dames::Position& position) const {
    std::vector<CoupJoue> joues;
    if (Parties(position) == 0) return joues;
    const std::uint64_t cle = CleDe(position);
    std::vector<Dames::Coup> possibles;
    CoupsPossibles(position, possibles);
    for (const Dames::Coup& coup : possibles)
        if (const Entree* entree = Trouver(CleDeCoup(cle, coup)))
            joues.push_back({coup, entree->compte});
    // The most played first; moves with equal counts keep the order of CoupsPossibles.
    std::stable_sort(joues.begin(), joues.end(), [](const CoupJoue& a, const CoupJoue& b) {
        return a.compte.parties > b.compte.parties;
    });
    return joues;
}

} // namespace Explorateur
