#include "game/feuille_damier.h"

// The fallback move when the choice gave nothing playable: the most advanced man that can
// step, else the highest king that can move. With neither, the turn returns without handing
// over, and the watchdog gives the game to the player.
void TFeuilleDamier::DeplacementSecours(std::uint32_t partie) {
    // No number is drawn here; the generator serves the placing of the piles.
    Hasard = std::mt19937(plateforme_.Graine());
    for (int p = DerniereCase; p >= 0; --p) {
        ProgressBar1.Position = 100;
        PomperMessages();
        if (PartieChangee(partie)) return;
        if (Plateau[p] == PionOrdi && (LireCase(p + 9) == Vide || LireCase(p + 11) == Vide)) {
            const int cible = LireCase(p + 9) == Vide ? p + 9 : p + 11;
            PoserCase(PionOrdi, cible);
            if (PartieChangee(partie)) return;
            PoserCase(CaseQuittee, p);
            if (PartieChangee(partie)) return;
            FinTourOrdi = TFinTour::SecoursPion;
            DebutTourJoueur();
            return;
        }
        if (TourJoueur) break;
    }
    for (int p = DerniereCase; p >= 0; --p) {
        PomperMessages();
        if (PartieChangee(partie)) return;
        if (Plateau[p] == DameOrdi && DeplacerDameSecours(static_cast<std::uint8_t>(p))) {
            if (PartieChangee(partie)) return;
            FinTourOrdi = TFinTour::SecoursDame;
            DebutTourJoueur();
            return;
        }
        if (TourJoueur) break;
    }
    ProgressBar1.Position = 100;
    ProgressBar1.Visible = false;
    FinTourOrdi = TFinTour::Aucun;
}

// The king goes along the first diagonal, in the order +9, -9, +11, -11, that its column
// allows and that has a free square next to it, as far as the squares stay free: it never
// jumps a piece, never leaves the board. False when every allowed diagonal is blocked.
bool TFeuilleDamier::DeplacerDameSecours(std::uint8_t p) {
    const int colonne = ColonneCase(p);
    for (int code : {1, 3, 2, 4}) {
        if (VersColonne0(code) ? colonne <= 1 : colonne >= 8) continue;
        const int d = Decalages[code];
        int arrivee = p;
        for (int pas = 1; pas <= 9 && LireCase(arrivee + d) == Vide; ++pas) arrivee += d;
        if (arrivee == p) continue;
        const std::uint32_t partie = NumeroPartie;
        PoserCase(DameOrdi, arrivee);
        if (PartieChangee(partie)) return true;
        PoserCase(CaseQuittee, p);
        return true;
    }
    return false;
}
