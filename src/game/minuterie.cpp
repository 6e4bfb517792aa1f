#include "game/feuille_damier.h"

// The one-second tick: keeps the music going and watches the computer's move. A computer
// that has not handed the turn back by the sixth tick found nothing to play: the player wins.
void TFeuilleDamier::Minuterie1Timer() {
    if (!Minuterie1.Enabled || Fermee) return;
    if (plateforme_.Musique() == EtatMusique::Arretee && MenuMusique.Checked)
        plateforme_.DemarrerMusique();
    ++CompteurMinuterie;
    if (CompteurMinuterie > 5 && !TourJoueur) FinDePartie(true);
}
