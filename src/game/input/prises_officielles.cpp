#include "game/board/passerelle.h"
#include "game/feuille_damier.h"
#include "rules/generation.h"

#include <cstdlib>

namespace {

// The next square along a diagonal, or -1 past the board's edge.
int Suivante(int carre, int pas) {
    const int suivante = carre + pas;
    if (suivante < PremiereCase || suivante > DerniereCase) return -1;
    if (std::abs(TFeuilleDamier::ColonneCase(static_cast<std::uint8_t>(suivante)) -
                 TFeuilleDamier::ColonneCase(static_cast<std::uint8_t>(carre))) != 1)
        return -1;
    return suivante;
}

} // namespace

// As the player's turn begins: the most pieces a capture can take, and the lamps' lists kept
// to the jumps that begin such a capture.
void TFeuilleDamier::PreparerPrisesOfficielles() {
    const auto position =
        Dames::PositionDuPlateau(Plateau, CouleurInverse, Dames::CampDuJoueur(CouleurInverse));
    RafleOfficielle = {};
    if (!position) return;
    RafleOfficielle.Debut = *position;
    Dames::ListeCoups coups;
    Dames::GenererCoups(*position, Dames::Regles::Officielles, coups);
    if (coups.EstVide() || !coups[0].EstPrise()) return;
    RafleOfficielle.Restantes = coups[0].NbPrises();
    GarderPrisesOfficielles();
}

// The lists of the lamps keep the pairs (piece, piece taken) whose jump, to some landing
// square, is the next one of a capture that takes the most.
void TFeuilleDamier::GarderPrisesOfficielles() {
    std::uint8_t gardees = 0;
    for (int k = 1; k <= std::min<int>(NbPrises, MaxPrises); ++k) {
        const int preneuse = CasesPreneuses[k];
        const int prise = CasesPrises[k];
        const int pas = PasVers(preneuse, prise);
        bool permise = false;
        for (int arrivee = Suivante(prise, pas); arrivee >= 0 && !permise;
             arrivee = Suivante(arrivee, pas))
            permise = SautOfficiel(preneuse, prise, arrivee);
        if (!permise) continue;
        ++gardees;
        CasesPreneuses[gardees] = static_cast<std::uint8_t>(preneuse);
        CasesPrises[gardees] = static_cast<std::uint8_t>(prise);
    }
    for (int k = gardees + 1; k <= MaxPrises; ++k) CasesPreneuses[k] = CasesPrises[k] = 0;
    NbPrises = gardees;
}

// Whether the jump from origine over prise to arrivee is the next one of a capture that takes
// the most, on the position as the turn began: the pieces already taken still stand there,
// where they block and cannot be taken again.
bool TFeuilleDamier::SautOfficiel(int origine, int prise, int arrivee) const {
    const TRafleOfficielle& rafle = RafleOfficielle;
    if (rafle.Restantes == 0) return false;
    const int bitOrigine = Dames::BitDeLIndex(origine, CouleurInverse);
    const int bitPrise = Dames::BitDeLIndex(prise, CouleurInverse);
    const int bitArrivee = Dames::BitDeLIndex(arrivee, CouleurInverse);
    if (bitOrigine < 0 || bitPrise < 0 || bitArrivee < 0) return false;
    const int depart = rafle.Prises == 0 ? bitOrigine : rafle.Depart;
    const Dames::Position& debut = rafle.Debut;
    const Dames::Bitboard occupees = debut.Occupees() & ~Dames::Bit(depart);
    const Dames::Bitboard eux = debut.De(Dames::Adversaire(debut.trait)) & ~rafle.Prises;
    if (!(eux & Dames::Bit(bitPrise)) || (occupees & Dames::Bit(bitArrivee))) return false;
    const int pas = PasVers(origine, arrivee);
    bool passeSurLaPrise = false;
    for (int carre = Suivante(origine, pas); carre != arrivee; carre = Suivante(carre, pas)) {
        if (carre < 0) return false;
        passeSurLaPrise |= carre == prise;
        const int bit = Dames::BitDeLIndex(carre, CouleurInverse);
        if (carre != prise && (occupees & Dames::Bit(bit))) return false;
    }
    if (!passeSurLaPrise) return false;
    const bool dame = (debut.dames & Dames::Bit(depart)) != 0;
    const Dames::Bitboard prises = rafle.Prises | Dames::Bit(bitPrise);
    return 1 + Dames::PrisesRestantes(debut, depart, bitArrivee, prises, dame) == rafle.Restantes;
}

void TFeuilleDamier::NoterSautOfficiel(int origine, int prise) {
    if (RafleOfficielle.Prises == 0)
        RafleOfficielle.Depart = Dames::BitDeLIndex(origine, CouleurInverse);
    RafleOfficielle.Prises |= Dames::Bit(Dames::BitDeLIndex(prise, CouleurInverse));
    --RafleOfficielle.Restantes;
}

// In the middle of a capture: the first jump of the lists that the rules of the level allow,
// as (piece, landing square).
std::optional<std::pair<int, int>> TFeuilleDamier::ProchainSaut() const {
    for (int k = 1; k <= std::min<int>(NbPrises, MaxPrises); ++k) {
        const int preneuse = CasesPreneuses[k];
        const int prise = CasesPrises[k];
        const int pas = PasVers(preneuse, prise);
        const bool dame = Plateau[preneuse] == DameJoueur;
        for (int arrivee = Suivante(prise, pas); arrivee >= 0 && LireCase(arrivee) == Vide;
             arrivee = Suivante(arrivee, pas)) {
            if (!EstExpert() || SautOfficiel(preneuse, prise, arrivee))
                return std::pair{preneuse, arrivee};
            if (!dame) break;
        }
    }
    return std::nullopt;
}
