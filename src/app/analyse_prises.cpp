#include "analysis/commun.h"

// quadrelle analyse prises FICHIER.dam: the player's compulsory captures in a saved position.
int AnalyserPrises(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return Refuser("Usage : quadrelle analyse prises FICHIER.dam");
    const auto partie = LirePourAnalyse(arguments[0]);
    if (!partie) return 1;
    PlateformeSansEcran plateforme;
    TFeuilleDamier jeu(plateforme);
    jeu.PoserPartie(*partie, arguments[0]);
    const std::uint8_t nb = jeu.ChercherPrises(ToutLeDamier);
    return Imprimer(
        {{"nb", nb},
         {"preneuses", std::vector<int>(jeu.CasesPreneuses.begin() + 1, jeu.CasesPreneuses.end())},
         {"prises", std::vector<int>(jeu.CasesPrises.begin() + 1, jeu.CasesPrises.end())}});
}
