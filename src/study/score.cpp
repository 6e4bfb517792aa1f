#include "study/score.h"
#include "rules/traduisible.h"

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

std::string TexteScoreTraduit(int pourLesBlancs) {
    std::string texte = Traduire(TexteScore(pourLesBlancs).c_str());
    //: the decimal separator of a score, as in +0,3
    const std::string virgule = Traduire(QT_TRANSLATE_NOOP("Quadrelle", ","));
    if (const auto ou = texte.find(','); ou != std::string::npos) texte.replace(ou, 1, virgule);
    return texte;
}

std::vector<Dames::NoteDeCoup> NotesDeLaRevue(const std::vector<CoupRevu>& revus) {
    std::vector<Dames::NoteDeCoup> notes;
    for (const CoupRevu& revu : revus) {
        std::string commentaire = TexteScoreTraduit(revu.ApresPourLesBlancs());
        if (revu.marque != Marque::Aucune)
            //: a move's score, then the better move, in a game's PDN comment
            commentaire = Traduire(QT_TRANSLATE_NOOP("Quadrelle", "%1 ; mieux : %2"),
                                   {commentaire, revu.meilleur});
        notes.push_back({NagDeLaMarque(revu.marque), commentaire});
    }
    return notes;
}

} // namespace Etude
