/*
 * Checks that a stored exercise still holds, returning the first thing found wrong, or nothing.
 * VerifierLigne replays the line against the rules and the gain test without searching.
 * VerifierAFond runs it first, then has the finder examine the position afresh and compares the
 * result with what is stored.
 */
#include "exercises/verification.h"
#include "exercises/gain.h"
#include "rules/generation.h"

#include <algorithm>

namespace Exercices {

std::optional<std::string> VerifierLigne(const Exercice& exercice, const Finales::Tables* tables) {
    if (!Libre(exercice.position)) return std::string("le premier coup est forcé");
    if (exercice.solution.size() < 2) return std::string("la solution n'a pas de réplique");
    Dames::Position ici = exercice.position;
    Dames::ListeCoups legaux;
    for (std::size_t k = 0; k < exercice.solution.size(); ++k) {
        // Tested before each move but the first: a 3-ply line is tested here after plies 1 and 2,
        // and below the loop after ply 3. A gain made early means the line runs on too long.
        if (k > 0 && GainAtteint(exercice.position, ici, tables))
            return "le gain est fait dès le coup " + std::to_string(k);
        Dames::GenererCoups(ici, Dames::Regles::Officielles, legaux);
        const Dames::Coup& coup = exercice.solution[k];
        if (std::find(legaux.begin(), legaux.end(), coup) == legaux.end())
            return "le coup " + std::to_string(k + 1) + " n'est pas légal";
        ici.Jouer(coup);
    }
    if (!GainAtteint(exercice.position, ici, tables))
        return std::string("la solution n'atteint aucun gain");
    if (exercice.difficulte !=
        Difficulte(static_cast<int>(exercice.solution.size()), exercice.profondeur))
        return std::string("la difficulté n'est pas celle de la solution");
    return std::nullopt;
}

std::optional<std::string> VerifierAFond(const Exercice& exercice, Chercheur& chercheur,
                                         const Finales::Tables* tables) {
    // The replay goes first, so a broken line costs no search.
    if (auto faute = VerifierLigne(exercice, tables)) return faute;
    const Examen examen = chercheur.Examiner(exercice.position);
    if (const auto* raison = std::get_if<std::string>(&examen))
        return "plus un exercice : " + *raison;
    const Exercice& revu = std::get<Exercice>(examen);
    // The difficulty is not compared here, since VerifierLigne has already derived it from the
    // stored length and depth.
    if (revu.solution != exercice.solution)
        return std::string("la recherche trouve une autre solution");
    if (revu.profondeur != exercice.profondeur)
        return "la recherche voit la solution à la profondeur " + std::to_string(revu.profondeur);
    if (revu.motif != exercice.motif) return std::string("la solution gagne autre chose");
    return std::nullopt;
}

} // namespace Exercices
