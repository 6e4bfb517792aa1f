#include "study/revue_en_fond.h"

namespace Etude {

RevueEnFond::RevueEnFond(Dames::Partie partie, Expert::Limites limites,
                         Revue::Progression progression, Fin fin) {
    service_.Confier([this,
                      partie = std::move(partie),
                      limites,
                      progression = std::move(progression),
                      fin = std::move(fin)](Expert::ServiceMoteur::Poste&) {
        fin(revue_.Revoir(partie, limites, progression));
    });
}

RevueEnFond::~RevueEnFond() { Arreter(); }

void RevueEnFond::Arreter() {
    revue_.Arreter();
    service_.Arreter();
}

} // namespace Etude
