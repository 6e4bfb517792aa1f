#!/usr/bin/env bash
# A first run as a player makes it, on a real X screen with an empty home and settings: the
# window opens, a man is dragged from square 61 to square 50 with the mouse, the computer
# answers; Ctrl+Q, "Oui" to go on without saving, "Oui" to quit. The settings then hold the
# six values of a first run.
#   premier_lancement.sh QUADRELLE CAPTURE_ECRAN
set -euo pipefail
quadrelle=$1
capture=$2
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/ecran_x.sh"

lancer_jeu "$quadrelle"

ecran() { "$capture" "$dossier/ecran.ppm" 2>/dev/null; }
attendre() { # condition, message
    for _ in $(seq 50); do ecran && eval "$1" && return 0; sleep 0.1; done
    echec "$2"
}
attendre 'python3 "$ici/damier.py" "$dossier/ecran.ppm" blanc 61' "le damier n'est pas dessiné"
read -r x1 y1 < <(python3 "$ici/damier.py" "$dossier/ecran.ppm" centre 61)
read -r x2 y2 < <(python3 "$ici/damier.py" "$dossier/ecran.ppm" centre 50)

xdotool mousemove "$x1" "$y1"; sleep 0.2
xdotool mousemove $((x1 + 1)) "$y1"; sleep 0.2
xdotool mousedown 1
for i in $(seq 10); do
    xdotool mousemove $((x1 + (x2 - x1) * i / 10)) $((y1 + (y2 - y1) * i / 10)); sleep 0.03
done
xdotool mouseup 1
attendre 'python3 "$ici/damier.py" "$dossier/ecran.ppm" blanc 50 &&
          ! python3 "$ici/damier.py" "$dossier/ecran.ppm" blanc 61' "le pion n'est pas arrivé en 50"

# The computer has moved: the game is unsaved, so quitting asks twice.
donner_clavier
xdotool key ctrl+q
boite Avertissement "pas de question pour la partie non sauvegardée"
xdotool key Return
boite Confirmation "pas de question pour quitter"
xdotool key Return
attendre_fin_du_jeu

reglages="$XDG_CONFIG_HOME/Brenvik/Quadrelle v.2.conf"
[ -f "$reglages" ] || echec "aucun réglage écrit"
for attendu in "Niveau=1" "Ecran=Parchemin" "Musique=false" "Vitesse=3" "Damier=Marbre" \
               "Langue=systeme"; do
    grep -qx "$attendu" "$reglages" || echec "réglage manquant : $attendu ($(cat "$reglages"))"
done
echo "Premier lancement : fenêtre, coup à la souris, réglages écrits."
