#include "match/finales.h"

#include "expert/poids.h"
#include "learning/autojeu.h"
#include "learning/ouvertures.h"
#include "rules/fen.h"

#include <bit>
#include <cstdlib>
#include <iostream>
#include <set>
#include <stdexcept>

namespace {

constexpr int PiecesMin = 6;
constexpr int PiecesMax = 9;
// An ending whose deeper search gives a side more than this is decided before it starts.
constexpr int EcartMax = 100;
constexpr std::uint64_t NoeudsDuJuge = 200000;

int Pieces(const Dames::Position& position) { return std::popcount(position.Occupees()); }

// The first quiet position of the game with at most PiecesMax pieces, if it has PiecesMin.
const Dames::Position* Candidate(const std::vector<Apprentissage::Echantillon>& partie) {
    for (const auto& echantillon : partie)
        if (Pieces(echantillon.position) <= PiecesMax)
            return Pieces(echantillon.position) >= PiecesMin ? &echantillon.position : nullptr;
    return nullptr;
}

} // namespace

int GenererFinales(int nombre, std::uint32_t graine, const std::string& ouvertures) {
    auto lues = Apprentissage::LireOuvertures(ouvertures);
    if (auto* erreur = std::get_if<std::string>(&lues)) throw std::runtime_error(*erreur);
    Apprentissage::ReglagesAutojeu reglages;
    reglages.ouvertures = std::get<std::vector<Dames::Position>>(lues);
    reglages.graine = graine;
    reglages.poids = Expert::PoidsIntegres();
    // Neither engine looks at the tables, so that the file does not depend on those installed.
    Expert::Moteur joueur(2), juge(16);
    joueur.UtiliserFinales(nullptr);
    juge.UtiliserFinales(nullptr);
    std::set<std::string> vues;
    for (std::uint32_t numero = 0; static_cast<int>(vues.size()) < nombre; ++numero) {
        const auto* position = Candidate(Apprentissage::JouerPartie(reglages, numero, joueur));
        if (!position) continue;
        juge.NouvellePartie();
        const auto vu = juge.Chercher(
            *position, Dames::Regles::Officielles, {}, {.noeuds = NoeudsDuJuge, .livre = false});
        if (!vu.trouve || std::abs(vu.dernier.score) > EcartMax) continue;
        const std::string fen = Dames::EcrireFen(*position);
        if (vues.insert(fen).second) std::cout << fen << std::endl;
    }
    return 0;
}
