#include "game/feuille_damier.h"

namespace {

// A man with both forward squares taken and no capture around it has nothing to try.
bool PionBloque(const TFeuilleDamier& jeu, int p) {
    if (jeu.LireCase(p + 9) == Vide || jeu.LireCase(p + 11) == Vide) return false;
    for (int code = 1; code <= 4; ++code) {
        const int d = Decalages[code];
        if (jeu.PrisePossible(p, p + d, p + 2 * d, PriseOrdiSurTout)) return false;
    }
    return true;
}

} // namespace

// Values every move of every computer piece into NotesCoups. False when the game under the
// search was replaced or closed meanwhile.
bool TFeuilleDamier::EssayerCoups(std::uint32_t partie) {
    for (int p = PremiereCase; p <= DerniereCase; ++p) {
        if (p % 10 == 0) ProgressBar1.Position = p;
        PomperMessages();
        if (PartieChangee(partie)) return false;
        if (!EssayerPiece(static_cast<std::uint8_t>(p), partie)) return false;
    }
    return true;
}

bool TFeuilleDamier::EssayerPiece(std::uint8_t p, std::uint32_t partie) {
    Restaurer(PlateauAvant);
    DirectionPrise = 0;
    Score = 0;
    auto& notes = NotesCoups[p];
    const std::uint8_t piece = Plateau[p];
    if (piece != PionOrdi && piece != DameOrdi) {
        notes.fill(-100);
        return true;
    }
    if (piece == PionOrdi && PionBloque(*this, p)) {
        notes.fill(-10);
        return true;
    }
    for (std::uint8_t c = 1; c <= 4; ++c) {
        Restaurer(PlateauAvant);
        Score = 0;
        DirectionPrise = c;
        if (piece == PionOrdi) PrisePionOrdi(p);
        else PriseDameOrdi(p);
        if (PartieChangee(partie)) return false;
        notes[c] = Score;
        if (Score > 0) {
            notes[c] += 100;
            PriseTrouvee = true;
        } else if (PriseTrouvee) {
            // Once a capture is known, a move that takes nothing is not worth a reply.
            continue;
        }
        if (!EvaluerReponses(notes[c], partie)) return false;
    }
    if (notes[1] > 0 || notes[2] > 0 || notes[3] > 0 || notes[4] > 0) return true;
    notes.fill(-10);
    // A king's moves without capture are never valued.
    if (piece == DameOrdi) return true;
    return EssayerPas(p, partie);
}

// The man's plain steps forward, each tried afresh on the position before the move.
bool TFeuilleDamier::EssayerPas(std::uint8_t p, std::uint32_t partie) {
    auto& notes = NotesCoups[p];
    for (std::uint8_t c = 1; c <= 2; ++c) {
        const int cible = p + Decalages[c];
        Restaurer(PlateauAvant);
        if (LireCase(cible) != Vide) continue;
        Score = 0;
        PoserCase(PionOrdi, cible);
        if (PartieChangee(partie)) return false;
        // Reaching the player's back row is worth a point; the man is not crowned here.
        if (cible >= RangeeDamesOrdi.premiere) Score = 1;
        notes[c] = Score;
        PoserCase(CaseQuittee, p);
        if (PartieChangee(partie)) return false;
        if (!EvaluerReponses(notes[c], partie)) return false;
    }
    return true;
}
