#!/usr/bin/env bash
# A FEN and a PDN game pasted with Ctrl+V into the real window: the board read off the screen
# must be the FEN's position, turned when Black is to move; the game's moves are in the
# Feuille de match. CAPTURES, when given, keeps the screenshots to look at.
#   coller_sous_x.sh QUADRELLE CAPTURE_ECRAN [CAPTURES]
set -euo pipefail
quadrelle=$1
capture=$2
captures=${3:-}
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/ecran_x.sh"
export HOME="$dossier/maison"
export XDG_CONFIG_HOME="$dossier/config"
mkdir -p "$HOME"
command -v xclip >/dev/null || echec "xclip manque (scripts/setup l'installe)"

"$quadrelle" 2>"$dossier/erreurs" &
jeu=$!
timeout 10 xdotool search --sync --onlyvisible --name '^Quadrelle$' >/dev/null ||
    echec "la fenêtre ne s'ouvre pas"
python3 "$ici/coller.py" "$capture" "$dossier" "$captures"
