#include "game/board/passerelle.h"
#include "game/feuille_damier.h"

#include <utility>

// The record begins on the board as it stands, with this side to move.
void TFeuilleDamier::CommencerFeuille(Dames::Camp trait) {
    const auto position = Dames::PositionDuPlateau(Plateau, CouleurInverse, trait);
    Feuille = {};
    if (position) Feuille.Commencer(*position);
    else Feuille.Tenue = false;
    MontrerFeuille();
}

// A whole move has just been played on the board, and this side is to move: the move goes on
// the record. False when nothing was noted.
bool TFeuilleDamier::NoterCoupJoue(Dames::Camp trait) {
    const auto position = Dames::PositionDuPlateau(Plateau, CouleurInverse, trait);
    if (!position) Feuille.Tenue = false;
    if (!position || !Feuille.Noter(*position)) return false;
    const bool duJoueur = Dames::Adversaire(trait) == Dames::CampDuJoueur(CouleurInverse);
    Annoncer(Traduire(duJoueur ? Texte::VousJouez : Texte::OrdiJoue) + Feuille.Coups.back().Texte +
             ".");
    MontrerFeuille();
    return true;
}

// The computer's move goes on the record, and its landing square is framed.
void TFeuilleDamier::NoterCoupOrdi() {
    if (!NoterCoupJoue(Dames::CampDuJoueur(CouleurInverse))) return;
    CaseArriveeOrdi = static_cast<std::uint8_t>(
        Dames::IndexDuBit(Feuille.Coups.back().Coup.arrivee, CouleurInverse));
    DessinerDamier(CaseArriveeOrdi);
}

bool TFeuilleDamier::EstArriveeOrdi(int carre) const {
    // The review shows the position before that move: the piece has not landed there yet.
    return CaseArriveeOrdi != 0 && carre == CaseArriveeOrdi && !EnRevue();
}

void TFeuilleDamier::MenuFeuilleMatchClick(TMenuItem*) {
    MenuFeuilleMatch.Checked = !MenuFeuilleMatch.Checked;
    MontrerFeuille();
}

void TFeuilleDamier::MontrerFeuille() {
    if (MenuFeuilleMatch.Checked) plateforme_.MontrerFeuilleMatch(LignesDeLaFeuille());
    else plateforme_.FermerFeuilleMatch();
}
