#include "analysis/commun.h"

// quadrelle analyse prises FICHIER.dam: the player's compulsory captures in a saved position.
int AnalyserPrises(const std::vector<std::string>& arguments) {
    const auto ligne = LireLigne(
        arguments,
        {.motsMin = 1, .motsMax = 1, .usage = "Usage : quadrelle analyse prises FICHIER.dam"});
    if (!ligne) return 1;
    const std::string& fichier = ligne->Mots()[0];
    const auto partie = LirePourAnalyse(fichier);
    if (!partie) return 1;
    PlateformeSansEcran plateforme;
    TFeuilleDamier jeu(plateforme);
    jeu.PoserPartie(*partie, fichier);
    const std::uint8_t nb = jeu.ChercherPrises(ToutLeDamier);
    return Imprimer(
        {{"nb", nb},
         {"preneuses", std::vector<int>(jeu.CasesPreneuses.begin() + 1, jeu.CasesPreneuses.end())},
         {"prises", std::vector<int>(jeu.CasesPrises.begin() + 1, jeu.CasesPrises.end())}});
}
