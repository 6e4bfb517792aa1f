#include "expert/moteur.h"
#include "endgames/coups.h"
#include "expert/evaluation.h"
#include "expert/force.h"
#include "expert/hachage.h"
#include "expert/livre.h"
#include "expert/poids.h"
#include "expert/recherche.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace Expert {

// A helping thread's own lessons and lists: only the table is shared.
struct Aide {
    Aide(Table& table, int fil) : recherche(table, memoire) { recherche.Numeroter(fil); }
    Memoire memoire;
    Recherche recherche;
};

class Etat {
public:
    explicit Etat(std::size_t tailleTableMo)
        : table(tailleTableMo), recherche(table, memoire), hasard(std::random_device{}()) {}

    // The book's move, if it holds the position and the move is legal there.
    bool DuLivre(const Dames::Position& position, const Dames::ListeCoups& coups,
                 Resultat& resultat) {
        const Livre* lu = livre ? *livre : LivreCommun();
        if (!lu) return false;
        const auto choix = lu->Choisir(position, hasard);
        if (!choix || std::find(coups.begin(), coups.end(), choix->coup) == coups.end())
            return false;
        resultat.coup = choix->coup;
        resultat.trouve = true;
        resultat.duLivre = true;
        resultat.dernier.score = choix->score;
        resultat.dernier.variante = {choix->coup};
        return true;
    }

    // The helpers search beside the main thread until it has its move; they stop with it.
    Resultat Paralleler(const Dames::Position& position, Dames::Regles regles,
                        std::span<const Dames::Position> historique, const Limites& limites,
                        const std::atomic<bool>& arret, const std::function<void()>& pompe,
                        const std::function<void(const Rapport&)>& compteRendu, bool aider);

    Table table;
    Memoire memoire;
    Recherche recherche;
    std::vector<std::unique_ptr<Aide>> aides;
    const Poids* poids = PoidsIntegres();
    const Finales::Tables* finales = &Finales::TablesCommunes();
    // The program's book unless told otherwise, read at its first use: not when a game begins.
    std::optional<const Livre*> livre;
    std::mt19937 hasard;
    int force = ForceComplete;
    std::uint64_t graine = 0;
};

Resultat Etat::Paralleler(const Dames::Position& position, Dames::Regles regles,
                          std::span<const Dames::Position> historique, const Limites& limites,
                          const std::atomic<bool>& arret, const std::function<void()>& pompe,
                          const std::function<void(const Rapport&)>& compteRendu, bool aider) {
    std::atomic<std::uint64_t> noeuds = 0;
    std::atomic<bool> fin = false;
    // The helpers have no clock of their own: the main thread's end is theirs.
    Limites sansFin;
    sansFin.profondeur = limites.profondeur;
    sansFin.noeuds = limites.noeuds;
    const std::function<void()> sansPompe;
    const std::size_t nombre = aider ? aides.size() : 0;
    std::vector<std::jthread> fils;
    fils.reserve(nombre);
    for (std::size_t k = 0; k < nombre; ++k) {
        Aide* aide = aides[k].get();
        aide->memoire.Attenuer();
        fils.emplace_back([&, aide] {
            Controle controle(fin, sansFin, sansPompe, noeuds);
            aide->recherche.Iterer(position, regles, historique, sansFin, controle, poids, {});
        });
    }
    Controle controle(arret, limites, pompe, noeuds);
    Resultat resultat =
        recherche.Iterer(position, regles, historique, limites, controle, poids, compteRendu);
    fin.store(true, std::memory_order_relaxed);
    fils.clear();
    if (!resultat.trouve) {
        resultat.dernier.noeuds = controle.Noeuds();
        resultat.dernier.duree = controle.Ecoule();
    }
    return resultat;
}

Moteur::Moteur(std::size_t tailleTableMo) : etat_(std::make_unique<Etat>(tailleTableMo)) {}

Moteur::~Moteur() = default;

void Moteur::Redimensionner(std::size_t tailleTableMo) {
    etat_->table.Redimensionner(tailleTableMo);
}

void Moteur::UtiliserFinales(const Finales::Tables* tables) { etat_->finales = tables; }

void Moteur::UtiliserLivre(const Livre* livre) { etat_->livre = livre; }

void Moteur::NouvellePartie() {
    etat_->table.Vider();
    etat_->memoire.Oublier();
    for (auto& aide : etat_->aides) aide->memoire.Oublier();
}

void Moteur::ChoisirFils(int nombre) {
    const auto aides = static_cast<std::size_t>(std::clamp(nombre, 1, FilsMax) - 1);
    while (etat_->aides.size() > aides) etat_->aides.pop_back();
    while (etat_->aides.size() < aides)
        etat_->aides.push_back(
            std::make_unique<Aide>(etat_->table, static_cast<int>(etat_->aides.size()) + 1));
}

void Moteur::ChoisirPoids(const Poids* poids) { etat_->poids = poids; }

void Moteur::ChoisirForce(int numero, std::uint64_t graine) {
    etat_->force = numero;
    etat_->graine = graine;
}

// The tighter of the move's budgets and the step's.
Limites Moteur::Borner(const Limites& limites) const {
    const auto plusSerre = [](auto a, auto b) { return a == 0 || (b > 0 && b < a) ? b : a; };
    const Force& force = ForceDe(etat_->force);
    Limites bornees = limites;
    bornees.noeuds = plusSerre(bornees.noeuds, force.noeuds);
    bornees.profondeur = plusSerre(bornees.profondeur, force.profondeur);
    return bornees;
}

void Moteur::Arreter() { arret_.store(true, std::memory_order_relaxed); }

Resultat Moteur::Chercher(const Dames::Position& position, Dames::Regles regles,
                          std::span<const Dames::Position> historique, const Limites& limites,
                          const std::function<void(const Rapport&)>& compteRendu,
                          const std::function<void()>& pompe) {
    arret_.store(false, std::memory_order_relaxed);
    Dames::ListeCoups coups;
    Dames::GenererCoups(position, regles, coups);
    Resultat resultat;
    if (coups.EstVide()) return resultat;
    if (limites.livre && etat_->force == ForceComplete && regles == Dames::Regles::Officielles &&
        etat_->DuLivre(position, coups, resultat))
        return resultat;
    resultat.coup = coups[0];
    resultat.trouve = true;
    // The only legal move is played at once.
    if (coups.Taille() == 1) {
        resultat.dernier.score =
            Evaluer(position, regles == Dames::Regles::Officielles ? etat_->poids : nullptr);
        resultat.dernier.variante = {coups[0]};
        return resultat;
    }
    etat_->table.Vieillir();
    etat_->memoire.Attenuer();
    // The steps below the whole engine play their own judgement alone, without the tables.
    const bool entier = etat_->force == ForceComplete;
    etat_->graine = Melanger(etat_->graine + 1);
    etat_->recherche.Affaiblir(AffaiblissementDe(etat_->force, etat_->graine));
    const Limites bornees = Borner(limites);
    // At the root of an ending the tables hold, the search goes without them, so that it
    // makes the progress their win only promises; a move that would give up the value is
    // replaced by one that keeps it.
    const Finales::Tables* finales = entier ? etat_->finales : nullptr;
    std::optional<Finales::Jugement> jugement;
    if (finales && regles == Dames::Regles::Officielles)
        jugement = Finales::Juger(position, *finales);
    etat_->recherche.UtiliserFinales(jugement ? nullptr : finales);
    for (auto& aide : etat_->aides) aide->recherche.UtiliserFinales(jugement ? nullptr : finales);
    Resultat trouve = etat_->Paralleler(
        position, regles, historique, bornees, arret_, pompe, compteRendu, entier);
    if (jugement && trouve.trouve && !jugement->coups.empty() &&
        std::find(jugement->coups.begin(), jugement->coups.end(), trouve.coup) ==
            jugement->coups.end()) {
        trouve.coup = jugement->coups.front();
        trouve.dernier.variante = {trouve.coup};
    }
    // Stopped before its first depth, the search still answers a legal move.
    if (!trouve.trouve) {
        resultat.dernier.noeuds = trouve.dernier.noeuds;
        resultat.dernier.duree = trouve.dernier.duree;
        return resultat;
    }
    return trouve;
}

} // namespace Expert
