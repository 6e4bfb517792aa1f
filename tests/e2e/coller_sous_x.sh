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
command -v xclip >/dev/null || echec "xclip manque (scripts/setup l'installe)"

lancer_jeu "$quadrelle"
python3 "$ici/coller.py" "$capture" "$dossier" "$captures"
