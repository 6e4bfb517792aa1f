#include "expert/moteur.h"
#include "expert/evaluation.h"
#include "expert/force.h"
#include "expert/hachage.h"
#include "expert/poids.h"
#include "expert/recherche.h"

namespace Expert {

class Etat {
public:
    explicit Etat(std::size_t tailleTableMo) : table(tailleTableMo), recherche(table, memoire) {}

    Table table;
    Memoire memoire;
    Recherche recherche;
    const Poids* poids = PoidsIntegres();
    int force = ForceComplete;
    std::uint64_t graine = 0;
};

Moteur::Moteur(std::size_t tailleTableMo) : etat_(std::make_unique<Etat>(tailleTableMo)) {}

Moteur::~Moteur() = default;

void Moteur::Redimensionner(std::size_t tailleTableMo) {
    etat_->table.Redimensionner(tailleTableMo);
}

void Moteur::NouvellePartie() {
    etat_->table.Vider();
    etat_->memoire.Oublier();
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
    etat_->graine = Melanger(etat_->graine + 1);
    etat_->recherche.Affaiblir(AffaiblissementDe(etat_->force, etat_->graine));
    const Limites bornees = Borner(limites);
    Controle controle(arret_, bornees, pompe);
    Resultat trouve = etat_->recherche.Iterer(
        position, regles, historique, bornees, controle, etat_->poids, compteRendu);
    // Stopped before its first depth, the search still answers a legal move.
    if (!trouve.trouve) {
        resultat.dernier.noeuds = controle.Noeuds();
        resultat.dernier.duree = controle.Ecoule();
        return resultat;
    }
    return trouve;
}

} // namespace Expert
