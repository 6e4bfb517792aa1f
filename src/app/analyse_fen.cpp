#include "analysis/commun.h"
#include "game/savegame/fen.h"

// quadrelle analyse fen FICHIER.dam: the saved position as a FEN line, to study it with
// another draughts program.
int AnalyserFen(const std::vector<std::string>& arguments) {
    const auto ligne = LireLigne(
        arguments,
        {.motsMin = 1, .motsMax = 1, .usage = "Usage : quadrelle analyse fen FICHIER.dam"});
    if (!ligne) return 1;
    const auto partie = LirePourAnalyse(ligne->Mots()[0]);
    if (!partie) return 1;
    return ImprimerLigne(PositionFen(partie->Plateau, partie->CouleurInverse));
}
