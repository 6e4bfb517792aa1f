#include "analysis/commun.h"
#include "game/savegame/fen.h"

// quadrelle analyse fen FICHIER.dam: the saved position as a FEN line, to study it with
// another draughts program.
int AnalyserFen(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return Refuser("Usage : quadrelle analyse fen FICHIER.dam");
    const auto partie = LirePourAnalyse(arguments[0]);
    if (!partie) return 1;
    return ImprimerLigne(PositionFen(partie->Plateau, partie->CouleurInverse));
}
