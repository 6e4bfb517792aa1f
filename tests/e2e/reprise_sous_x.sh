#!/usr/bin/env bash
# Take-back in the real window: six moves with the mouse, Ctrl+Z three times, Ctrl+Y once,
# the board read off the screen each time.
#   reprise_sous_x.sh QUADRELLE CAPTURE_ECRAN
set -euo pipefail
quadrelle=$1
capture=$2
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/ecran_x.sh"
export HOME="$dossier/maison"
export XDG_CONFIG_HOME="$dossier/config"
mkdir -p "$HOME"

"$quadrelle" 2>"$dossier/erreurs" &
jeu=$!
timeout 10 xdotool search --sync --onlyvisible --name '^Quadrelle$' >/dev/null ||
    echec "la fenêtre ne s'ouvre pas"
python3 "$ici/reprise.py" "$capture" "$dossier"
