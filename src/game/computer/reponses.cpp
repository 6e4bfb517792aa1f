#include "game/feuille_damier.h"

// Subtracts from a trial's value the best capture the player could answer with (R) and, at
// level 3, adds the computer's follow-up capture that leaves the player nothing to take (S).
// S starts afresh for every answer, so only the answer of the last square counts.
bool TFeuilleDamier::EvaluerReponses(std::int32_t& note, std::uint32_t partie) {
    std::uint8_t r = 0;
    std::uint8_t s = 0;
    // Every square without an answer leaves the same position, hence the same follow-up:
    // it is worked out once (-1 until then).
    int sSansReponse = -1;
    PlateauEssai = Plateau;
    for (int k = PremiereCase; k <= DerniereCase; ++k) {
        Restaurer(PlateauEssai);
        Score = 0;
        DirectionPrise = 0;
        if (Plateau[k] == PionJoueur) PrisePionJoueur(static_cast<std::uint8_t>(k));
        else if (Plateau[k] == DameJoueur) PriseDameJoueur(static_cast<std::uint8_t>(k));
        if (PartieChangee(partie)) return false;
        if (Score > r) r = static_cast<std::uint8_t>(Score);
        const bool sansReponse = Score == 0;
        PlateauReponse = Plateau;
        s = 0;
        if (Niveau != 3) continue;
        if (sansReponse && sSansReponse >= 0) {
            s = static_cast<std::uint8_t>(sSansReponse);
            continue;
        }
        if (!EvaluerSuite(s, partie)) return false;
        if (sansReponse) sSansReponse = s;
    }
    note = note - r + s;
    return true;
}

// The computer's best capture from PlateauReponse after which the player has none.
bool TFeuilleDamier::EvaluerSuite(std::uint8_t& s, std::uint32_t partie) {
    // A sequence that took nothing wrote nothing: the board then needs no restoring.
    bool modifie = false;
    for (int b = PremiereCase; b <= DerniereCase; ++b) {
        if (modifie) Restaurer(PlateauReponse);
        Score = 0;
        DirectionPrise = 0;
        if (Plateau[b] == PionOrdi) PrisePionOrdi(static_cast<std::uint8_t>(b));
        else if (Plateau[b] == DameOrdi) PriseDameOrdi(static_cast<std::uint8_t>(b));
        if (PartieChangee(partie)) return false;
        modifie = Score != 0;
        if (Score > s && ChercherPrises(ToutLeDamier) == 0) s = static_cast<std::uint8_t>(Score);
    }
    return true;
}
