#include "etude/analyste.h"

#include "draughts/generation.h"

#include <algorithm>

namespace Etude {

namespace {

constexpr std::size_t TailleTableMo = 16;

} // namespace

Analyste::Analyste(std::function<void()> nouvelle, int profondeurMax)
    : nouvelle_(std::move(nouvelle)), profondeurMax_(profondeurMax), fil_([this] { Boucle(); }) {}

Analyste::~Analyste() {
    {
        std::lock_guard garde(verrou_);
        fin_ = true;
        ++numero_;
    }
    ArreterMoteur();
    reveil_.notify_one();
    fil_.join();
}

std::uint64_t Analyste::Analyser(const Dames::Position& position, Dames::Regles regles,
                                 std::vector<Dames::Position> historique) {
    std::uint64_t numero;
    {
        std::lock_guard garde(verrou_);
        numero = ++numero_;
        attente_ = Demande{numero, position, regles, std::move(historique)};
    }
    ArreterMoteur();
    reveil_.notify_one();
    return numero;
}

void Analyste::Suspendre() {
    {
        std::lock_guard garde(verrou_);
        ++numero_;
        attente_.reset();
    }
    ArreterMoteur();
}

void Analyste::ArreterMoteur() {
    if (Expert::Moteur* moteur = enMarche_.load()) moteur->Arreter();
}

Analyse Analyste::Derniere() const {
    std::lock_guard garde(verrou_);
    return derniere_;
}

void Analyste::Boucle() {
    moteur_ = std::make_unique<Expert::Moteur>(TailleTableMo);
    // The panel shows what the search sees, never a move of the book without its line.
    moteur_->UtiliserLivre(nullptr);
    enMarche_.store(moteur_.get());
    for (;;) {
        Demande demande;
        {
            std::unique_lock garde(verrou_);
            reveil_.wait(garde, [this] { return fin_ || attente_.has_value(); });
            if (fin_) return;
            demande = std::move(*attente_);
            attente_.reset();
            derniere_ = Analyse();
            derniere_.demande = demande.numero;
            derniere_.position = demande.position;
            derniere_.regles = demande.regles;
        }
        moteur_->NouvellePartie();
        Approfondir(demande);
    }
}

// Each move searched to the same depth, so that the three best are compared fairly; the
// table carries each depth's work into the next.
void Analyste::Approfondir(const Demande& demande) {
    Dames::ListeCoups legaux;
    Dames::GenererCoups(demande.position, demande.regles, legaux);
    std::vector<Dames::Position> historique = demande.historique;
    historique.push_back(demande.position);
    // A stop asked between two searches would be forgotten by the next one's start.
    const std::function<void()> arret = [&] {
        if (Perimee(demande.numero)) moteur_->Arreter();
    };
    for (int profondeur = 1; profondeur <= profondeurMax_; ++profondeur) {
        std::vector<CoupAnalyse> coups;
        for (const Dames::Coup& coup : legaux) {
            Dames::Position apres = demande.position;
            apres.Jouer(coup);
            Valeur valeur = Evaluer(
                *moteur_, apres, demande.regles, historique, {.profondeur = profondeur}, arret);
            if (Perimee(demande.numero)) return;
            valeur.variante.insert(valeur.variante.begin(), coup);
            coups.push_back({coup, -valeur.score, std::move(valeur.variante)});
        }
        std::stable_sort(coups.begin(), coups.end(), [](const auto& a, const auto& b) {
            return a.score > b.score;
        });
        {
            std::lock_guard garde(verrou_);
            if (demande.numero != numero_) return;
            derniere_.profondeur = profondeur;
            derniere_.coups = std::move(coups);
            derniere_.finie = profondeur == profondeurMax_ || legaux.EstVide();
        }
        if (nouvelle_) nouvelle_();
        if (legaux.EstVide()) return;
    }
}

} // namespace Etude
