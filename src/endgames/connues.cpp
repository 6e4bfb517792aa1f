#include "endgames/connues.h"

namespace Finales {

namespace {

int Cle(const Materiel& materiel) {
    return ((materiel.pions[0] * 32 + materiel.dames[0]) * 32 + materiel.pions[1]) * 32 +
           materiel.dames[1];
}

} // namespace

void Connues::Ajouter(Valeurs valeurs) {
    const int cle = Cle(valeurs.Mat());
    tables_.insert_or_assign(cle, std::move(valeurs));
}

const Valeurs* Connues::Trouver(const Materiel& materiel) const {
    const auto trouve = tables_.find(Cle(materiel));
    return trouve == tables_.end() ? nullptr : &trouve->second;
}

void Connues::Oublier(int pieces, int pionsMax) {
    std::erase_if(tables_, [&](const auto& table) {
        const Materiel& materiel = table.second.Mat();
        return materiel.Pieces() == pieces && materiel.pions[0] + materiel.pions[1] <= pionsMax;
    });
}

std::optional<Valeur> Connues::ValeurDe(const Dames::Position& position) const {
    if (!position.De(position.trait)) return Valeur::Perte;
    if (!position.De(Dames::Adversaire(position.trait))) return Valeur::Gain;
    const Dames::Position vue = Normaliser(position);
    const Valeurs* table = Trouver(MaterielDe(vue));
    if (!table) return std::nullopt;
    return table->Lire(table->Index().Indice(vue));
}

} // namespace Finales
