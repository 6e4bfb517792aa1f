#include "draughts/plateau.h"
#include "game/feuille_damier.h"
#include "input/geometrie.h"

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

void TFeuilleDamier::MenuConseilClick(TMenuItem*) {
    if (!TourJoueur || EnGlissement || MenuRevoir.Caption != Texte::RevoirPosition) return;
    const std::uint32_t partie = NumeroPartie;
    const auto coup = CoupConseille();
    if (PartieChangee(partie) || !coup) return;
    EncadrerCase(Shape1, coup->first, TailleCase);
    EncadrerCase(ShapeConseil, coup->second, TailleCase);
    // The green lamp's walk starts again from its first square.
    DerniereAide = 0;
}

// The piece and its destination: the next jump of a capture under way, else the expert's
// move under the rules of the level, its first landing square for a capture.
std::optional<std::pair<int, int>> TFeuilleDamier::CoupConseille() {
    if (RaflePion != 0 || RafleDame != 0) return ProchainSaut();
    std::optional<Expert::Resultat> resultat;
    const auto regles = EstExpert() ? Dames::Regles::Officielles : Dames::Regles::Classiques;
    const bool fini = RechercheDuJoueur([&] {
        resultat = ChercherExpert(Dames::CampDuJoueur(CouleurInverse), regles, TempsConseil);
    });
    if (!fini || !resultat || !resultat->trouve) return std::nullopt;
    const Dames::Coup& coup = resultat->coup;
    const int destination = coup.NbPrises() > 1 ? coup.escales[0] : coup.arrivee;
    return std::pair{Dames::IndexDuBit(coup.depart, CouleurInverse),
                     Dames::IndexDuBit(destination, CouleurInverse)};
}

// A search in the player's turn: the board takes no move and the cursor waits meanwhile.
// False when the game was replaced during it.
bool TFeuilleDamier::RechercheDuJoueur(const std::function<void()>& recherche) {
    const std::uint32_t partie = NumeroPartie;
    TourJoueur = false;
    ImageDessin.Enabled = false;
    CurseurEcran = Curseur::Sablier;
    recherche();
    if (PartieChangee(partie)) return false;
    TourJoueur = true;
    ImageDessin.Enabled = true;
    CurseurEcran = Curseur::Defaut;
    return true;
}
