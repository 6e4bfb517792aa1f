#include "endgames/verification.h"
#include "endgames/parallele.h"
#include "rules/generation.h"

namespace Finales {

std::optional<Valeur> ValeurParLesCoups(const Dames::Position& position, const Connues& connues) {
    Dames::ListeCoups coups;
    Dames::GenererCoups(position, Dames::Regles::Officielles, coups);
    Valeur meilleure = Valeur::Perte;
    for (const auto& coup : coups) {
        Dames::Position suivante = position;
        suivante.Jouer(coup);
        const auto valeur = connues.ValeurDe(suivante);
        if (!valeur) return std::nullopt;
        meilleure = std::max(meilleure, Oppose(*valeur));
    }
    return meilleure;
}

std::uint64_t Verifier(const Valeurs& table, const Connues& connues, int fils) {
    std::atomic<std::uint64_t> fautes{0};
    EnParallele(table.Taille(), fils, [&](std::uint64_t debut, std::uint64_t fin, int) {
        std::uint64_t ici = 0;
        for (std::uint64_t i = debut; i < fin; ++i) {
            const auto position = table.Index().Position(i);
            if (!position) continue;
            if (ValeurParLesCoups(*position, connues) != table.Lire(i)) ++ici;
        }
        fautes += ici;
    });
    return fautes;
}

} // namespace Finales
