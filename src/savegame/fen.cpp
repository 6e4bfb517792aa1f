#include "savegame/fen.h"

namespace {

constexpr int CasesJouables = 50;

// The standard number of a dark square seen with the player at the bottom: 1..50 row by row
// from the top, left to right.
int Numero(int carre) { return carre / 10 * 5 + carre % 10 / 2 + 1; }

std::string Liste(char couleur, const std::string (&pieces)[CasesJouables + 1]) {
    std::string liste(1, couleur);
    bool premiere = true;
    for (int n = 1; n <= CasesJouables; ++n) {
        if (pieces[n].empty()) continue;
        if (!premiere) liste += ',';
        liste += pieces[n];
        premiere = false;
    }
    return liste;
}

} // namespace

std::string PositionFen(const TPlateau& plateau, bool couleurInverse) {
    std::string blancs[CasesJouables + 1], noirs[CasesJouables + 1];
    for (int carre = 0; carre < NbCases; ++carre) {
        const std::uint8_t code = plateau[static_cast<std::size_t>(carre)];
        if (code < PionJoueur || code > DameOrdi) continue;
        const int vu = Numero(carre);
        const int n = couleurInverse ? CasesJouables + 1 - vu : vu;
        const bool joueur = code == PionJoueur || code == DameJoueur;
        const bool dame = code == DameJoueur || code == DameOrdi;
        // Built by appending: gcc 12's optimiser warns wrongly about "K" + text.
        std::string& entree = (joueur != couleurInverse ? blancs : noirs)[n];
        if (dame) entree += 'K';
        entree += std::to_string(n);
    }
    return std::string(couleurInverse ? "B" : "W") + ":" + Liste('W', blancs) + ":" +
           Liste('B', noirs);
}
