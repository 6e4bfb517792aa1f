#include "study/revue.h"

#include "rules/generation.h"
#include "rules/notation.h"
#include "rules/nulles.h"
#include "study/valeur.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Etude {

namespace {

constexpr std::size_t TableMaxMo = 64;
// Eight entries of the table for each node a search may visit: so empty that an entry almost
// never gives way to another, and the review is the one a greater table makes.
constexpr std::uint64_t OctetsParNoeud = 128;

// More than a search within these limits visits: four times more a ply, ten million a second.
std::uint64_t NoeudsAuPlus(const Expert::Limites& limites) {
    std::uint64_t noeuds = std::numeric_limits<std::uint64_t>::max();
    if (limites.profondeur > 0) noeuds = 64ULL << (2 * std::min(limites.profondeur, 20));
    if (limites.temps.count() > 0)
        noeuds = std::min<std::uint64_t>(noeuds,
                                         10000 * static_cast<std::uint64_t>(limites.temps.count()));
    if (limites.noeuds > 0) noeuds = std::min(noeuds, limites.noeuds);
    return noeuds;
}

// The table a game's review needs, a power of two of megabytes: one for a short game looked at
// shallowly, which clears in microseconds, the engine's usual size for a real review.
std::size_t TailleTableMo(const Expert::Limites& limites, std::size_t positions) {
    const std::uint64_t noeuds = NoeudsAuPlus(limites);
    constexpr std::uint64_t Mo = 1ULL << 20;
    if (noeuds > (TableMaxMo * Mo) / OctetsParNoeud / positions) return TableMaxMo;
    const std::uint64_t mo = (noeuds * positions * OctetsParNoeud + Mo - 1) / Mo;
    return std::bit_ceil(std::max<std::size_t>(static_cast<std::size_t>(mo), 1));
}

bool EstLegal(const Dames::Position& position, Dames::Regles regles, const Dames::Coup& coup) {
    Dames::ListeCoups coups;
    Dames::GenererCoups(position, regles, coups);
    return std::find(coups.begin(), coups.end(), coup) != coups.end();
}

} // namespace

Expert::Limites LimitesDeRevue(std::uint64_t noeuds) {
    Expert::Limites limites;
    limites.noeuds = noeuds;
    return limites;
}

BilanCamp BilanDe(const std::vector<CoupRevu>& revus, Dames::Camp camp) {
    BilanCamp bilan;
    double pertes = 0.0;
    int coups = 0;
    for (const CoupRevu& revu : revus) {
        if (revu.camp != camp) continue;
        ++coups;
        pertes += revu.perte;
        bilan.imprecisions += revu.marque == Marque::Imprecision;
        bilan.erreurs += revu.marque == Marque::Erreur;
        bilan.gaffes += revu.marque == Marque::Gaffe;
    }
    if (coups > 0) bilan.precision = Precision(pertes / coups);
    return bilan;
}

Dames::Regles ReglesDeLaPartie(const Dames::Partie& partie) {
    Dames::Position position = partie.depart;
    for (const Dames::Coup& coup : partie.coups) {
        if (!EstLegal(position, Dames::Regles::Officielles, coup)) return Dames::Regles::Classiques;
        position.Jouer(coup);
    }
    return Dames::Regles::Officielles;
}

// A position of the game: its score for the side to move, the engine's move, and whether
// that move was the only one (a forced move is worth what follows it).
struct Revue::Etape {
    int score = 0;
    Dames::Coup meilleur{};
    bool force = false;
};

// A review judges each position by its search: a move of the book has no score to compare.
Revue::Revue() { moteur_.UtiliserLivre(nullptr); }

void Revue::Arreter() {
    arret_.store(true);
    moteur_.Arreter();
}

// Nothing of the game reviewed before stays in the engine: its table cleared, or made anew
// at this game's size.
void Revue::Preparer(const Dames::Partie& partie, const Expert::Limites& limites) {
    if (servie_) moteur_.NouvellePartie();
    servie_ = true;
    const std::size_t taille = TailleTableMo(limites, partie.coups.size() + 1);
    if (taille != tailleTableMo_) moteur_.Redimensionner(taille);
    tailleTableMo_ = taille;
}

// Every position from the start to the end, the moves forced there valued by what follows:
// the engine answers a lone move at once, without a search, whose score means nothing.
std::vector<Revue::Etape> Revue::Valeurs(const Dames::Partie& partie, Dames::Regles regles,
                                         const Expert::Limites& limites,
                                         const Progression& progression) {
    const std::size_t total = partie.coups.size() + 1;
    std::vector<Etape> valeurs(total);
    Dames::SuiviNulle suivi(partie.depart);
    for (std::size_t k = 0; k < total && !arret_.load(); ++k) {
        const Dames::Position position = suivi.Actuelle();
        Dames::ListeCoups coups;
        Dames::GenererCoups(position, regles, coups);
        Etape& valeur = valeurs[k];
        valeur.force = coups.Taille() == 1;
        if (valeur.force && k + 1 < total) {
            valeur.meilleur = coups[0];
        } else {
            const Valeur vue = Evaluer(moteur_, position, regles, suivi.Historique(), limites);
            valeur.score = vue.score;
            if (!vue.variante.empty()) valeur.meilleur = vue.variante.front();
        }
        if (k + 1 < total) suivi.Jouer(partie.coups[k]);
        if (progression) progression(k + 1, total);
    }
    for (std::size_t k = total - 1; k-- > 0;)
        if (valeurs[k].force) valeurs[k].score = -valeurs[k + 1].score;
    return valeurs;
}

std::optional<std::vector<CoupRevu>> Revue::Revoir(const Dames::Partie& partie,
                                                   const Expert::Limites& limites,
                                                   const Progression& progression) {
    const Dames::Regles regles = ReglesDeLaPartie(partie);
    Preparer(partie, limites);
    const std::vector<Etape> valeurs = Valeurs(partie, regles, limites, progression);
    if (arret_.load()) return std::nullopt;
    std::vector<CoupRevu> revus;
    Dames::Position position = partie.depart;
    for (std::size_t k = 0; k < partie.coups.size(); ++k) {
        const Etape& avant = valeurs[k];
        CoupRevu revu{.camp = position.trait,
                      .coup = partie.coups[k],
                      .texte = Dames::NoterCoupDeLaPartie(partie.coups[k], position),
                      .score = avant.score,
                      .apres = -valeurs[k + 1].score,
                      .marque = Marque::Aucune,
                      .perte = 0.0,
                      .meilleur = {}};
        if (!avant.force && !(revu.coup == avant.meilleur)) {
            const double perte = ChanceDeGain(revu.score) - ChanceDeGain(revu.apres);
            revu.marque = MarqueDeLaPerte(perte);
            revu.perte = std::max(perte, 0.0);
        }
        revu.meilleur = Dames::NoterCoupDeLaPartie(avant.meilleur, position);
        revus.push_back(std::move(revu));
        position.Jouer(partie.coups[k]);
    }
    return revus;
}

} // namespace Etude
