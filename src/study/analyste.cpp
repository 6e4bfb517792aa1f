#include "study/analyste.h"

#include "rules/generation.h"

#include <algorithm>

namespace Etude {

namespace {

constexpr std::size_t TailleTableMo = 16;

} // namespace

Analyste::Analyste(std::function<void()> nouvelle, int profondeurMax)
    : nouvelle_(std::move(nouvelle)), profondeurMax_(profondeurMax), service_(TailleTableMo) {
    // The panel shows what the search sees, never a move of the book without its line.
    service_.Regler([](Expert::Moteur& moteur) { moteur.UtiliserLivre(nullptr); });
}

std::uint64_t Analyste::Analyser(const Dames::Position& position, Dames::Regles regles,
                                 std::vector<Dames::Position> historique) {
    return service_.Confier([this, demande = Demande{position, regles, std::move(historique)}](
                                Expert::ServiceMoteur::Poste& poste) {
        {
            std::lock_guard garde(verrou_);
            derniere_ = Analyse();
            derniere_.demande = poste.Numero();
            derniere_.position = demande.position;
            derniere_.regles = demande.regles;
        }
        poste.MoteurPret().NouvellePartie();
        Approfondir(demande, poste);
    });
}

void Analyste::Suspendre() { service_.Arreter(); }

Analyse Analyste::Derniere() const {
    std::lock_guard garde(verrou_);
    return derniere_;
}

// Each move searched to the same depth, so that the three best are compared fairly; the
// table carries each depth's work into the next.
void Analyste::Approfondir(const Demande& demande, Expert::ServiceMoteur::Poste& poste) {
    Dames::ListeCoups legaux;
    Dames::GenererCoups(demande.position, demande.regles, legaux);
    std::vector<Dames::Position> historique = demande.historique;
    historique.push_back(demande.position);
    Expert::Moteur& moteur = poste.MoteurPret();
    for (int profondeur = 1; profondeur <= profondeurMax_; ++profondeur) {
        std::vector<CoupAnalyse> coups;
        for (const Dames::Coup& coup : legaux) {
            Dames::Position apres = demande.position;
            apres.Jouer(coup);
            Valeur valeur = Evaluer(moteur,
                                    apres,
                                    demande.regles,
                                    historique,
                                    {.profondeur = profondeur},
                                    poste.Pompe());
            if (poste.Abandonne()) return;
            valeur.variante.insert(valeur.variante.begin(), coup);
            coups.push_back({coup, -valeur.score, std::move(valeur.variante)});
        }
        std::stable_sort(coups.begin(), coups.end(), [](const auto& a, const auto& b) {
            return a.score > b.score;
        });
        {
            std::lock_guard garde(verrou_);
            if (poste.Abandonne()) return;
            derniere_.profondeur = profondeur;
            derniere_.coups = std::move(coups);
            derniere_.finie = profondeur == profondeurMax_ || legaux.EstVide();
        }
        if (nouvelle_) nouvelle_();
        if (legaux.EstVide()) return;
    }
}

} // namespace Etude
