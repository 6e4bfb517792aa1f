#include "expert/moteur.h"
#include "expert/evaluation.h"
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
    Controle controle(arret_, limites, pompe);
    Resultat trouve = etat_->recherche.Iterer(
        position, regles, historique, limites, controle, etat_->poids, compteRendu);
    // Stopped before its first depth, the search still answers a legal move.
    if (!trouve.trouve) {
        resultat.dernier.noeuds = controle.Noeuds();
        resultat.dernier.duree = controle.Ecoule();
        return resultat;
    }
    return trouve;
}

} // namespace Expert
