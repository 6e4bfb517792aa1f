#include "support/coups_legaux.h"

#include <algorithm>

namespace {

// A diagonal, in columns and rows: the squares are read as a 10 × 10 grid, so that a step
// past an edge is off the board rather than on the next row.
struct Sens {
    int colonnes, lignes;
};
constexpr Sens BasGauche{-1, 1}, BasDroite{1, 1}, HautDroite{1, -1}, HautGauche{-1, -1};
constexpr Sens Diagonales[] = {BasGauche, BasDroite, HautDroite, HautGauche};
// The player's men step toward row 0.
constexpr Sens EnAvant[] = {HautDroite, HautGauche};

constexpr int Dehors = -1;
// The room of the game's list of the captures due.
constexpr std::size_t PairesListees = 20;

int Voisine(int carre, Sens sens) {
    if (carre == Dehors) return Dehors;
    const int colonne = carre % 10 + sens.colonnes, ligne = carre / 10 + sens.lignes;
    if (colonne < 0 || colonne > 9 || ligne < 0 || ligne > 9) return Dehors;
    return colonne + 10 * ligne;
}

// Empty, or just left by a piece.
bool Libre(const TPlateau& plateau, int carre) {
    return carre != Dehors && (plateau[carre] == Vide || plateau[carre] == CaseQuittee);
}
bool AOrdinateur(const TPlateau& plateau, int carre) {
    return carre != Dehors && (plateau[carre] == PionOrdi || plateau[carre] == DameOrdi);
}

// The first square along the diagonal that is not free, or Dehors.
int Obstacle(const TPlateau& plateau, int carre, Sens sens) {
    int p = Voisine(carre, sens);
    while (Libre(plateau, p)) p = Voisine(p, sens);
    return p;
}

// A piece of the computer there, with a free square right behind it.
bool Prenable(const TPlateau& plateau, int carre, Sens sens) {
    return AOrdinateur(plateau, carre) && Libre(plateau, Voisine(carre, sens));
}

// The captures of the player's piece on the square: a man takes an adjacent piece, forwards
// or backwards, landing right behind it; a king takes the first piece it meets along a free
// diagonal and lands on any free square beyond it.
std::vector<Coup> Prises(const TPlateau& plateau, int carre) {
    const bool dame = plateau[carre] == DameJoueur;
    std::vector<Coup> coups;
    for (Sens sens : Diagonales) {
        const int prise = dame ? Obstacle(plateau, carre, sens) : Voisine(carre, sens);
        if (!AOrdinateur(plateau, prise)) continue;
        for (int q = Voisine(prise, sens); Libre(plateau, q); q = Voisine(q, sens)) {
            coups.emplace_back(carre, q);
            if (!dame) break;
        }
    }
    return coups;
}

// The pieces that may be taken in hand while a capture is due. The game lists each first
// capture as a pair (the piece, the piece it takes), with room for twenty: first every
// piece's captures of an adjacent piece, square by square, down-left, up-right, down-right,
// up-left; then the kings' captures along a diagonal, down-left, down-right, up-right, up-left,
// an adjacent one listed again. A piece is offered only if one of its pairs found room.
std::vector<int> PiecesOffertes(const TPlateau& plateau) {
    std::vector<int> paires;
    for (int s = 0; s < NbCases; ++s) {
        if (plateau[s] != PionJoueur && plateau[s] != DameJoueur) continue;
        for (Sens sens : {BasGauche, HautDroite, BasDroite, HautGauche})
            if (Prenable(plateau, Voisine(s, sens), sens)) paires.push_back(s);
    }
    for (int s = 0; s < NbCases; ++s) {
        if (plateau[s] != DameJoueur) continue;
        for (Sens sens : Diagonales)
            if (Prenable(plateau, Obstacle(plateau, s, sens), sens)) paires.push_back(s);
    }
    paires.resize(std::min(paires.size(), PairesListees));
    std::sort(paires.begin(), paires.end());
    paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
    return paires;
}

// With no capture due: a man steps forward, a king goes any distance along a free diagonal.
std::vector<Coup> Deplacements(const TPlateau& plateau) {
    std::vector<Coup> coups;
    for (int s = 0; s < NbCases; ++s) {
        if (plateau[s] == PionJoueur) {
            for (Sens sens : EnAvant)
                if (Libre(plateau, Voisine(s, sens))) coups.emplace_back(s, Voisine(s, sens));
        } else if (plateau[s] == DameJoueur) {
            for (Sens sens : Diagonales)
                for (int q = Voisine(s, sens); Libre(plateau, q); q = Voisine(q, sens))
                    coups.emplace_back(s, q);
        }
    }
    return coups;
}

int Signe(int n) { return (n > 0) - (n < 0); }

} // namespace

// Capturing is compulsory, but any capture will do: the player is not held to the one that
// takes the most.
std::vector<Coup> CoupsLegaux(const TPlateau& plateau, int rafle) {
    if (rafle != 0) return Prises(plateau, rafle);
    const std::vector<int> offertes = PiecesOffertes(plateau);
    if (offertes.empty()) return Deplacements(plateau);
    std::vector<Coup> coups;
    for (int s : offertes) {
        const std::vector<Coup> prises = Prises(plateau, s);
        coups.insert(coups.end(), prises.begin(), prises.end());
    }
    return coups;
}

Suite JouerCoup(const TPlateau& plateau, Coup coup) {
    const auto [origine, arrivee] = coup;
    Suite suite{plateau, 0};
    std::replace(suite.plateau.begin(), suite.plateau.end(), CaseQuittee, Vide);
    const Sens sens{Signe(arrivee % 10 - origine % 10), Signe(arrivee / 10 - origine / 10)};
    int prise = Dehors;
    for (int p = Voisine(origine, sens); p != arrivee && p != Dehors; p = Voisine(p, sens))
        if (AOrdinateur(plateau, p)) prise = p;
    suite.plateau[arrivee] = plateau[origine];
    suite.plateau[origine] = CaseQuittee;
    if (prise == Dehors) return suite;
    // A man that reaches the back row in the middle of a sequence goes on as a man.
    suite.plateau[prise] = Vide;
    if (!Prises(suite.plateau, arrivee).empty()) suite.rafle = arrivee;
    return suite;
}
