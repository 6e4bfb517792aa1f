#include "game/feuille_damier.h"
#include "game/input/diagonales.h"

#include <cstdlib>

// Checks the player's move from the origin to the drop square and plays it, or puts the
// piece back. DameEnMain tells which kind of piece is in hand.
void TFeuilleDamier::JouerCoupJoueur(std::uint8_t origine, int arrivee) {
    if (DameEnMain) JouerCoupDame(origine, arrivee);
    else JouerCoupPion(origine, arrivee);
}

void TFeuilleDamier::JouerCoupPion(int origine, int arrivee) {
    if (LireCase(arrivee) != Vide) return Remettre(PionJoueur, origine);
    if (arrivee == origine - 9 || arrivee == origine - 11) {
        const std::uint32_t partie = NumeroPartie;
        if (NbPrises != 0) {
            RappelPrise();
            if (PartieChangee(partie)) return;
            return Remettre(PionJoueur, origine);
        }
        PoserCase(PionJoueur, arrivee);
        if (PartieChangee(partie)) return;
        return PasserMainOrdinateur();
    }
    // A man takes forwards and backwards alike.
    for (int code : {3, 4, 1, 2}) {
        const int d = Decalages[code];
        if (arrivee == origine + 2 * d && EstOrdi(ContenuCase(origine + d)))
            return FinirPrise(origine, origine + d, arrivee, false);
    }
    Remettre(PionJoueur, origine);
}

void TFeuilleDamier::JouerCoupDame(int origine, int arrivee) {
    if (LireCase(arrivee) != Vide) return Remettre(DameJoueur, origine);
    const int d = DirectionDame(origine, arrivee);
    if (d == 0) return Remettre(DameJoueur, origine);
    const int pas = std::abs(arrivee - origine) / std::abs(d);
    // 0: a free path; 1: one piece on it, the computer's; 2 or more: anything else.
    int compte = 0;
    for (int k = 1; k <= pas; ++k) {
        const int p = origine + k * d;
        if (EstJoueur(ContenuCase(p))) compte = 2;
        if (LireCase(p) != Vide) ++compte;
    }
    if (compte >= 2) return Remettre(DameJoueur, origine);
    const std::uint32_t partie = NumeroPartie;
    if (compte == 0 && RafleDame == 0 && NbPrises == 0) {
        PoserCase(DameJoueur, arrivee);
        if (PartieChangee(partie)) return;
        return PasserMainOrdinateur();
    }
    // In the middle of a sequence a king's plain move draws no reminder.
    if (compte != 1 && RafleDame != 0) return Remettre(DameJoueur, origine);
    for (int k = 1; k <= pas; ++k)
        if (EstOrdi(ContenuCase(origine + k * d)))
            return FinirPrise(origine, origine + k * d, arrivee, true);
    RappelPrise();
    if (PartieChangee(partie)) return;
    Remettre(DameJoueur, origine);
}

// A refused move: the piece returns to its square, with the "Ping" of any write.
void TFeuilleDamier::Remettre(std::uint8_t piece, int origine) { PoserCase(piece, origine); }

void TFeuilleDamier::RappelPrise() {
    JouerSon(Son::Coucou);
    Demander(TypeBoite::Avertissement,
             Traduire(Texte::ObligeDeSauter) + "\n" + Traduire(Texte::RegardezLeJeu),
             Boutons::OK);
}
