#include "exercises/chercheur.h"
#include "exercises/gain.h"
#include "expert/force.h"
#include "rules/generation.h"

#include <algorithm>

namespace Exercices {

namespace {

constexpr Dames::Regles Officielles = Dames::Regles::Officielles;
// A man, and the two the quick search must see beyond the material, less some play.
constexpr int UnPion = 100;
constexpr int Ecart = 150;
// Won for the side to move, by the search or by the tables, however far.
constexpr int Victoire = Expert::GainDeTable - 1000;

constexpr std::size_t PliesMin = 2;

bool EstVictoire(int score) { return score >= Victoire; }

} // namespace

bool Libre(const Dames::Position& position) {
    Dames::ListeCoups coups;
    Dames::GenererCoups(position, Officielles, coups);
    return coups.Taille() >= 2 && !coups[0].EstPrise();
}

bool Unique(const std::vector<Chercheur::Note>& notes) {
    return notes.size() >= 2 && notes[0].score >= notes[1].score + UnPion &&
           !EstVictoire(notes[1].score);
}

Chercheur::Chercheur(Expert::Moteur& moteur, const Finales::Tables* tables,
                     ReglagesChercheur reglages)
    : moteur_(moteur), tables_(tables), reglages_(reglages) {}

Expert::Resultat Chercheur::Chercher(const Dames::Position& position, int profondeur,
                                     const std::function<void(const Expert::Rapport&)>& rapport) {
    Expert::Limites limites;
    limites.profondeur = profondeur;
    limites.livre = false;
    return moteur_.Chercher(position, Officielles, {}, limites, rapport);
}

// The tables' value first: the search may stop short of a win they know.
int Chercheur::Score(const Dames::Position& position, int profondeur) {
    if (tables_ && Dames::Compter(position.Occupees()) <= tables_->PiecesMax())
        if (const auto valeur = tables_->Sonder(position)) {
            if (*valeur == Finales::Valeur::Gain) return Expert::GainDeTable;
            return *valeur == Finales::Valeur::Perte ? -Expert::GainDeTable : 0;
        }
    const auto resultat = Chercher(position, profondeur);
    // No legal move: lost.
    return resultat.trouve ? resultat.dernier.score : -Expert::Gain;
}

std::vector<Chercheur::Note> Chercheur::Noter(const Dames::Position& position) {
    Dames::ListeCoups coups;
    Dames::GenererCoups(position, Officielles, coups);
    std::vector<Note> notes;
    for (const Dames::Coup& coup : coups) {
        Dames::Position apres = position;
        apres.Jouer(coup);
        notes.push_back({coup, -Score(apres, reglages_.profondeur - 1)});
    }
    std::stable_sort(
        notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.score > b.score; });
    return notes;
}

std::vector<Dames::Coup> Chercheur::Ligne(const Dames::Position& position,
                                          const Dames::Coup& premier, Motif& motif) {
    std::vector<Dames::Coup> ligne{premier};
    Dames::Position ici = position;
    ici.Jouer(premier);
    while (static_cast<int>(ligne.size()) <= reglages_.pliesMax) {
        if (const auto gain = GainAtteint(position, ici, tables_)) {
            motif = *gain;
            return ligne;
        }
        const auto suite = Chercher(ici, reglages_.profondeur);
        if (!suite.trouve) break;
        ligne.push_back(suite.coup);
        ici.Jouer(suite.coup);
    }
    return {};
}

Examen Chercheur::Examiner(const Dames::Position& position) {
    if (!Libre(position)) return std::string("un coup est forcé");
    moteur_.NouvellePartie();
    const int vu = Chercher(position, reglages_.tri).dernier.score;
    if (vu < Expert::EvaluerMateriel(position) + Ecart && !EstVictoire(vu))
        return std::string("la recherche rapide ne voit aucun gain");

    moteur_.NouvellePartie();
    const auto notes = Noter(position);
    if (!Unique(notes)) return std::string("un autre coup vaut presque autant");
    // From which depth the search keeps the move and its score.
    int profondeur = 0;
    const int seuil = notes[1].score + UnPion;
    Chercher(position, reglages_.profondeur, [&](const Expert::Rapport& rapport) {
        const bool voit = !rapport.variante.empty() && rapport.variante[0] == notes[0].coup &&
                          rapport.score >= seuil;
        if (!voit) profondeur = 0;
        else if (profondeur == 0) profondeur = rapport.profondeur;
    });
    if (profondeur == 0) return std::string("la recherche entière préfère un autre coup");

    Exercice exercice;
    exercice.position = position;
    exercice.solution = Ligne(position, notes[0].coup, exercice.motif);
    if (exercice.solution.empty()) return std::string("la ligne n'atteint aucun gain");
    // A man crowned at once is a move, not a combination: the gain must answer a reply.
    if (exercice.solution.size() < PliesMin) return std::string("le premier coup gagne seul");
    exercice.profondeur = profondeur;
    exercice.difficulte =
        Difficulte(static_cast<int>(exercice.solution.size()), exercice.profondeur);
    return exercice;
}

} // namespace Exercices
