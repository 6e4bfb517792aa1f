#include "game/feuille_damier.h"

#include <utility>

namespace {

// The pause of one animated write, per unit of Vitesse (7 slow, 5 medium, 0 fast). The
// longest move the computer can make is twenty captures by a king (or a man), three writes
// each, with at most five crownings before it (squares 1..9) and five after it (90..98):
// 70 paused writes. The watchdog ends the game at the sixth tick after the move began, at
// worst five seconds later, so the slow speed must stay under 5000 / 70 ≈ 71 ms a write:
// 9 ms gives 63 ms (4.41 s for that move), which leaves over half a second for the search
// (about a millisecond at level 3) and the timer's slack; the medium speed gets 45 ms a
// write, and the fast one no pause at all.
constexpr int PauseParVitesseMs = 9;

bool TraverseUnBord(int a, int b) {
    return (a % 10 == 0 && b % 10 == 9) || (a % 10 == 9 && b % 10 == 0);
}

} // namespace

std::uint8_t TFeuilleDamier::LireCase(int carre) const {
    if (carre < 0 || carre > DerniereCase) return HorsJeu;
    const std::uint8_t code = Plateau[carre];
    return code == CaseQuittee ? Vide : code;
}

void TFeuilleDamier::PoserCase(std::uint8_t code, int carre) {
    if (carre < PremiereCase || carre > DerniereCase) return;
    if (!Simulation && PanelMessage.Caption == Texte::Patienter && Vitesse > 0) {
        const std::uint32_t partie = NumeroPartie;
        plateforme_.Attendre(Vitesse * PauseParVitesseMs);
        // A handler run during the pause may have replaced the game: this write belongs to
        // the old one.
        if (PartieChangee(partie)) return;
    }
    const std::uint8_t ancien = Plateau[carre];
    if ((ancien == PionJoueur && code == DameJoueur) || (ancien == PionOrdi && code == DameOrdi))
        JouerSon(Son::Dame);
    else if (code % 10 != 0) JouerSon(Son::Ping);
    Plateau[carre] = code;
    if (!Simulation) DessinerDamier(carre);
    PomperMessages();
}

bool TFeuilleDamier::PrisePossible(int depart, int dessus, int arrivee, int type) const {
    for (int carre : {depart, dessus, arrivee})
        if (carre < 0 || carre > DerniereCase) return false;
    if (TraverseUnBord(depart, dessus) || TraverseUnBord(dessus, arrivee)) return false;
    if (LireCase(arrivee) != Vide) return false;
    const std::uint8_t a = LireCase(depart);
    const std::uint8_t b = LireCase(dessus);
    switch (type) {
    case PriseOrdiSurPion: return EstOrdi(a) && b == PionJoueur;
    case PriseOrdiSurDame: return EstOrdi(a) && b == DameJoueur;
    case PriseJoueurSurPion: return EstJoueur(a) && b == PionOrdi;
    case PriseJoueurSurDame: return EstJoueur(a) && b == DameOrdi;
    case PriseOrdiSurTout: return EstOrdi(a) && EstJoueur(b);
    case PriseJoueurSurTout: return EstJoueur(a) && EstOrdi(b);
    default: return false;
    }
}

void TFeuilleDamier::EffacerTraces() {
    for (int carre = PremiereCase; carre <= DerniereCase; ++carre) {
        if (Plateau[carre] != CaseQuittee) continue;
        Plateau[carre] = Vide;
        DessinerDamier(carre);
    }
    if (const int arrivee = std::exchange(CaseArriveeOrdi, 0); arrivee != 0)
        DessinerDamier(arrivee);
}

void TFeuilleDamier::ViderPlateaux() {
    Plateau.fill(HorsJeu);
    PlateauAvant.fill(HorsJeu);
    for (std::uint8_t carre = 0; carre < NbCases; ++carre)
        if ((ColonneCase(carre) + LigneCase(carre)) % 2 == 1) Plateau[carre] = Vide;
}

void TFeuilleDamier::PoserPositionDepart() {
    for (std::uint8_t carre = 0; carre < NbCases; ++carre) {
        if (Plateau[carre] != Vide) continue;
        const int ligne = LigneCase(carre);
        if (ligne <= 3) Plateau[carre] = PionOrdi;
        else if (ligne >= 6) Plateau[carre] = PionJoueur;
    }
}
