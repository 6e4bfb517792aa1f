#include "etude/score.h"
#include "draughts/traduisible.h"

#include <cstdlib>

namespace Etude {

std::string TexteScore(int pourLesBlancs) {
    if (Expert::EstGain(pourLesBlancs))
        return pourLesBlancs > 0 ? QT_TRANSLATE_NOOP("Quadrelle", "gain des Blancs")
                                 : QT_TRANSLATE_NOOP("Quadrelle", "gain des Noirs");
    // Tenths, rounded half away from zero, so that -0,04 reads "0,0" as +0,04 does.
    const int dixiemes = (std::abs(pourLesBlancs) + 5) / 10;
    const char* signe = dixiemes == 0 ? "" : pourLesBlancs > 0 ? "+" : "-";
    return signe + std::to_string(dixiemes / 10) + "," + std::to_string(dixiemes % 10);
}

std::vector<Dames::NoteDeCoup> NotesDeLaRevue(const std::vector<CoupRevu>& revus) {
    std::vector<Dames::NoteDeCoup> notes;
    for (const CoupRevu& revu : revus) {
        std::string commentaire = TexteScore(revu.ApresPourLesBlancs());
        if (revu.marque != Marque::Aucune) commentaire += " ; mieux : " + revu.meilleur;
        notes.push_back({NagDeLaMarque(revu.marque), commentaire});
    }
    return notes;
}

} // namespace Etude
