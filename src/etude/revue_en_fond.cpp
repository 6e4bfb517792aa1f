#include "etude/revue_en_fond.h"

namespace Etude {

RevueEnFond::RevueEnFond(Dames::Partie partie, Expert::Limites limites,
                         Revue::Progression progression, Fin fin)
    : fil_([this, partie = std::move(partie), limites, progression = std::move(progression),
            fin = std::move(fin)] { fin(revue_.Revoir(partie, limites, progression)); }) {}

RevueEnFond::~RevueEnFond() {
    revue_.Arreter();
    fil_.join();
}

} // namespace Etude
