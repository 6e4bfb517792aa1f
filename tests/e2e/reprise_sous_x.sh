#!/usr/bin/env bash
# Take-back in the real window: six moves with the mouse, Ctrl+Z three times, Ctrl+Y once,
# the board read off the screen each time.
#   reprise_sous_x.sh QUADRELLE CAPTURE_ECRAN
set -euo pipefail
quadrelle=$1
capture=$2
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/ecran_x.sh"

lancer_jeu "$quadrelle"
python3 "$ici/reprise.py" "$capture" "$dossier"
