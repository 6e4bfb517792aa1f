#include "endgames/valeurs.h"

namespace Finales {

const char* NomDe(Valeur valeur) {
    switch (valeur) {
    case Valeur::Gain: return "gain";
    case Valeur::Nulle: return "nulle";
    case Valeur::Perte: break;
    }
    return "perte";
}

} // namespace Finales
