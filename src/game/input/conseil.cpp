#include "endgames/coups.h"
#include "game/board/passerelle.h"
#include "game/feuille_damier.h"
#include "game/input/geometrie.h"

#include <algorithm>

namespace {

// About half a second: an answer while the player waits.
constexpr auto TempsConseil = std::chrono::milliseconds(500);

void EncadrerCase(TShape& cadre, int carre, int taille) {
    cadre.Width = taille;
    cadre.Height = taille;
    cadre.CouleurCadre = Geometrie::CadreVert;
    cadre.Left =
        Geometrie::Cadre(TFeuilleDamier::ColonneCase(static_cast<std::uint8_t>(carre)), taille);
    cadre.Top =
        Geometrie::Cadre(TFeuilleDamier::LigneCase(static_cast<std::uint8_t>(carre)), taille);
    cadre.Visible = true;
}

} // namespace

// The piece and its destination: the next jump of a capture under way, else the expert's
// move under the rules of the level, its first landing square for a capture.
void TFeuilleDamier::MenuConseilClick(TMenuItem*) {
    if (!TourJoueur || EnGlissement || EnRevue()) return;
    if (RaflePion != 0 || RafleDame != 0) {
        if (const auto saut = ProchainSaut()) MontrerConseil(*saut);
        return;
    }
    const auto regles = EstExpert() ? Dames::Regles::Officielles : Dames::Regles::Classiques;
    RechercheDuJoueur(regles, TempsConseil, [this](const std::optional<Expert::Resultat>& r) {
        if (r && r->trouve) MontrerCoupConseille(*r);
    });
}

void TFeuilleDamier::MontrerCoupConseille(const Expert::Resultat& resultat) {
    const Dames::Coup coup = EstExpert() ? CoupQuiGarde(resultat.coup) : resultat.coup;
    const int destination = coup.NbPrises() > 1 ? coup.escales[0] : coup.arrivee;
    MontrerConseil({Dames::IndexDuBit(coup.depart, CouleurInverse),
                    Dames::IndexDuBit(destination, CouleurInverse)});
}

void TFeuilleDamier::MontrerConseil(std::pair<int, int> coup) {
    EncadrerCase(Shape1, coup.first, TailleCase);
    EncadrerCase(ShapeConseil, coup.second, TailleCase);
    // The green lamp's walk starts again from its first square.
    DerniereAide = 0;
}

// In an ending the tables hold, the search's move if it keeps the position's value, else the
// first that does.
Dames::Coup TFeuilleDamier::CoupQuiGarde(const Dames::Coup& coup) const {
    const auto position =
        Dames::PositionDuPlateau(Plateau, CouleurInverse, Dames::CampDuJoueur(CouleurInverse));
    if (!position) return coup;
    const auto jugement = Finales::Juger(*position, Finales::TablesCommunes());
    if (!jugement || jugement->coups.empty() ||
        std::find(jugement->coups.begin(), jugement->coups.end(), coup) != jugement->coups.end())
        return coup;
    return jugement->coups.front();
}

// A search in the player's turn: the board takes no move and the cursor waits meanwhile, while
// the window's events go on. suite hears the result unless the game was replaced meanwhile.
void TFeuilleDamier::RechercheDuJoueur(Dames::Regles regles, std::chrono::milliseconds temps,
                                       SuiteExpert suite) {
    // The watchdog's count starts here: the seconds the player thought are not this search's.
    CompteurMinuterie = 0;
    TourJoueur = false;
    ImageDessin.Enabled = false;
    CurseurEcran = Curseur::Sablier;
    const auto fin = [this, suite = std::move(suite)](const std::optional<Expert::Resultat>& r) {
        TourJoueur = true;
        ImageDessin.Enabled = true;
        CurseurEcran = Curseur::Defaut;
        suite(r);
    };
    ChercherExpert(Dames::CampDuJoueur(CouleurInverse), regles, temps, Expert::ForceComplete, fin);
}
