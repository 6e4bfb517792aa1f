#!/usr/bin/env bash
# A game at the expert level in the real window, played with the mouse to its end: F12 and
# white, each move's answer awaited while the window shows the player's move and the
# computer thinks; "Oui" to play again, Ctrl+Q, and the level kept in the settings.
#   expert_sous_x.sh QUADRELLE CAPTURE_ECRAN
set -euo pipefail
quadrelle=$1
capture=$2
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/ecran_x.sh"
source "$ici/gestes.sh"
export SDL_AUDIODRIVER=dummy
depart="nnnnnnnnnnnnnnnnnnnn..........bbbbbbbbbbbbbbbbbbbb"

lancer_jeu "$quadrelle"
attendre_plateau "$depart" "le damier de départ n'est pas dessiné"
touche F12
repondre Confirmation "pas de question pour la couleur au passage au niveau expert"
attendre_plateau "$depart" "la partie au niveau expert ne part pas du départ"

# The expert thinks a second at the fast speed: two seconds of a still board end its turn.
fin=$(python3 "$ici/partie.py" "$capture" "$dossier" --patience 2)
[[ $fin == fin* ]] || echec "la partie au niveau expert ne finit pas ($fin)"
echo "Partie au niveau expert finie après ${fin#fin } coups."
xdotool mousemove 20 400
repondre Confirmation "pas de question en fin de partie"
attendre_plateau "$depart" "pas de nouvelle partie après « Oui »"

quitter
reglages="$XDG_CONFIG_HOME/Brenvik/Quadrelle v.2.conf"
grep -qx "Niveau=4" "$reglages" || echec "le niveau expert n'est pas gardé ($(cat "$reglages"))"
