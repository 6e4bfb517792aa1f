/*
 * Turns the side to move and the rules, known only at run time, into template arguments, so each
 * of the four combinations calls its own instance of Generer.
 */
#include "rules/generation.h"

namespace Dames {

void GenererCoups(const Position& position, Regles regles, ListeCoups& coups) {
    const bool blanc = position.trait == Camp::Blanc;
    if (regles == Regles::Officielles) {
        if (blanc) Generer<Camp::Blanc, Regles::Officielles>(position, coups);
        else Generer<Camp::Noir, Regles::Officielles>(position, coups);
    } else {
        if (blanc) Generer<Camp::Blanc, Regles::Classiques>(position, coups);
        else Generer<Camp::Noir, Regles::Classiques>(position, coups);
    }
}

} // namespace Dames
