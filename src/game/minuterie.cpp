#include "game/feuille_damier.h"

// The one-second tick: keeps the music going and watches the computer's move. A computer
// that has not handed the turn back by the sixth tick found nothing to play: the player wins.
void TFeuilleDamier::Minuterie1Timer() {
    if (!Minuterie1.Enabled || Fermee) return;
    if (plateforme_.Musique() == EtatMusique::Arretee && MenuMusique.Checked)
        plateforme_.DemarrerMusique();
    // A question left open in the middle of the computer's move holds that move up: the
    // player's answer is not the computer's failure to move.
    if (BoitesOuvertes > 0) return;
    ++CompteurMinuterie;
    if (CompteurMinuterie > 5 && !TourJoueur) FinDePartie(true);
}
