#!/usr/bin/env bash
# The journal of games in the real window: moves typed, each found in the month's PDN file
# after it is played; the window killed with SIGKILL, the game still there whole; the window
# started again, "Mes parties" (Ctrl+J) lists the game and reopens it at its first position.
# CAPTURES, when given, keeps the screenshots to look at.
#   journal_sous_x.sh QUADRELLE CAPTURE_ECRAN [CAPTURES]
set -euo pipefail
quadrelle=$1
capture=$2
captures=${3:-}
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/ecran_x.sh"
export XDG_DATA_HOME="$dossier/donnees"
journal="$XDG_DATA_HOME/quadrelle/parties/$(date +%Y-%m).pdn"

lancer_jeu "$quadrelle"
python3 "$ici/journal.py" jouer "$capture" "$dossier" "$journal" "$captures" || { [ -n "$captures" ] && "$capture" "$captures/echec.ppm"; exit 1; }
kill -9 "$jeu"
wait "$jeu" 2>/dev/null || true
jeu=""
python3 "$ici/journal.py" relire "$capture" "$dossier" "$journal" "$captures"

lancer_jeu "$quadrelle"
python3 "$ici/journal.py" revoir "$capture" "$dossier" "$journal" "$captures"
