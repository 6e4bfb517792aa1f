#include "support/coups_acceptes.h"

#include "game/input/souris.h"

#include <algorithm>

namespace {

// Every square of the four diagonals through the square, to the edges of the board.
std::vector<int> Diagonales(int carre) {
    std::vector<int> cases;
    for (const auto& [dc, dl] : {std::pair{-1, 1}, {1, 1}, {1, -1}, {-1, -1}})
        for (int c = carre % 10 + dc, l = carre / 10 + dl; c >= 0 && c <= 9 && l >= 0 && l <= 9;
             c += dc, l += dl)
            cases.push_back(c + 10 * l);
    return cases;
}

} // namespace

JugeDesCoups::JugeDesCoups() {
    // A small board: every move tried draws its squares.
    plateforme_.tailleClient = {250, 300};
    jeu_.ArretAvantOrdinateur = true;
}

// A new game on that board, as a saved game is laid, then the captures played.
void JugeDesCoups::Placer(const TPlateau& debutTour, const std::vector<Coup>& joues) {
    jeu_.ReinitialiserPartie();
    jeu_.Plateau = debutTour;
    jeu_.DebutTourJoueur();
    for (const auto& [origine, arrivee] : joues) GlisserPiece(jeu_, origine, arrivee);
}

std::vector<Coup> JugeDesCoups::CoupsAcceptes(const TPlateau& debutTour,
                                              const std::vector<Coup>& joues) {
    Placer(debutTour, joues);
    const TPlateau position = jeu_.Plateau;
    std::vector<Coup> acceptes;
    for (int origine = 0; origine < NbCases; ++origine) {
        if (position[origine] != PionJoueur && position[origine] != DameJoueur) continue;
        for (int arrivee : Diagonales(origine)) {
            // A refused move leaves the game as it was, but for the marks it wipes.
            if (GlisserPiece(jeu_, origine, arrivee) != Glisse::Jouee) continue;
            acceptes.emplace_back(origine, arrivee);
            Placer(debutTour, joues);
        }
    }
    std::sort(acceptes.begin(), acceptes.end());
    return acceptes;
}
