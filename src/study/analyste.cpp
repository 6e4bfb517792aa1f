#include "study/analyste.h"

#include "rules/generation.h"

#include <algorithm>

namespace Etude {

namespace {

constexpr std::size_t TailleTableMo = 16;

} // namespace

Analyste::Analyste(std::function<void()> nouvelle, LimitesAnalyse limites)
    : nouvelle_(std::move(nouvelle)), limites_(limites), service_(TailleTableMo) {
    // The panel shows what the search sees, never a move of the book without its line.
    service_.Regler([](Expert::Moteur& moteur) { moteur.UtiliserLivre(nullptr); });
}

std::uint64_t Analyste::Analyser(const Dames::Position& position, Dames::Regles regles,
                                 std::vector<Dames::Position> historique) {
    return service_.Confier(
        [this, demande = Demande{position, regles, std::move(historique), limites_}](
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

void Analyste::Limiter(LimitesAnalyse limites) { limites_ = limites; }

void Analyste::ChoisirFils(int fils) {
    service_.Regler([fils](Expert::Moteur& moteur) { moteur.ChoisirFils(fils); });
}

Analyse Analyste::Derniere() const {
    std::lock_guard garde(verrou_);
    return derniere_;
}

// Each move searched to the same depth, so that the best are compared fairly; the table
// carries each depth's work into the next. A depth the time cut short is dropped whole: the
// first one is always finished, so that something is shown.
void Analyste::Approfondir(const Demande& demande, Expert::ServiceMoteur::Poste& poste) {
    using Horloge = std::chrono::steady_clock;
    Dames::ListeCoups legaux;
    Dames::GenererCoups(demande.position, demande.regles, legaux);
    std::vector<Dames::Position> historique = demande.historique;
    historique.push_back(demande.position);
    Expert::Moteur& moteur = poste.MoteurPret();
    const LimitesAnalyse& limites = demande.limites;
    const Horloge::time_point echeance = Horloge::now() + limites.temps;
    const int profondeurMax = std::clamp(limites.profondeur, 1, Expert::ProfondeurMax);
    for (int profondeur = 1; profondeur <= profondeurMax; ++profondeur) {
        const bool chrono = profondeur > 1 && limites.temps.count() > 0;
        std::vector<CoupAnalyse> coups;
        bool ecoule = false;
        for (const Dames::Coup& coup : legaux) {
            Dames::Position apres = demande.position;
            apres.Jouer(coup);
            const auto reste =
                std::chrono::duration_cast<std::chrono::milliseconds>(echeance - Horloge::now());
            ecoule = chrono && reste.count() <= 0;
            if (ecoule) break;
            Expert::Limites bornes{.profondeur = profondeur};
            if (chrono) bornes.temps = reste;
            Valeur valeur =
                Evaluer(moteur, apres, demande.regles, historique, bornes, poste.Pompe());
            if (poste.Abandonne()) return;
            ecoule = chrono && Horloge::now() >= echeance;
            if (ecoule) break;
            valeur.variante.insert(valeur.variante.begin(), coup);
            coups.push_back({coup, -valeur.score, std::move(valeur.variante)});
        }
        std::stable_sort(coups.begin(), coups.end(), [](const auto& a, const auto& b) {
            return a.score > b.score;
        });
        const bool finie = ecoule || profondeur == profondeurMax || legaux.EstVide();
        {
            std::lock_guard garde(verrou_);
            if (poste.Abandonne()) return;
            if (!ecoule) {
                derniere_.profondeur = profondeur;
                derniere_.coups = std::move(coups);
            }
            derniere_.finie = finie;
            derniere_.aLaLimite = finie && !legaux.EstVide();
        }
        if (nouvelle_) nouvelle_();
        if (finie) return;
    }
}

} // namespace Etude
