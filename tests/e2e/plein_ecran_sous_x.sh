#!/usr/bin/env bash
# The game's window under openbox, a window manager that gives windows a title bar: the window
# covers the whole screen and its status bar, on the screen's last lines, shows a typed move.
# ECHELLE, when given, is the whole scale factor of Qt's screen. CAPTURES, when given, keeps the
# screenshot.
#   plein_ecran_sous_x.sh QUADRELLE CAPTURE_ECRAN LARGEURxHAUTEUR [ECHELLE [CAPTURES]]
set -euo pipefail
quadrelle=$1
capture=$2
taille=$3
echelle=${4:-1}
captures=${5:-}
ici=$(cd "$(dirname "$0")" && pwd)
command -v openbox >/dev/null && command -v xprop >/dev/null || { echo "ÉCHEC : openbox ou xprop manque (scripts/setup l'installe)" >&2; exit 1; }
source "$ici/bus_acces.sh"

TAILLE_ECRAN=$taille source "$ici/ecran_x.sh"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME="$dossier/maison" XDG_CONFIG_HOME="$dossier/config" LANGUAGE=fr LANG=C.UTF-8
mkdir -p "$HOME"
# Its settings as installed, none of the user's.
openbox >/dev/null 2>&1 &
gestionnaire=$!
trap 'kill "$gestionnaire" "$bus" 2>/dev/null || true; finir' EXIT
# As on a desktop, the window manager runs before the game starts.
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || echec "openbox ne démarre pas"
QT_SCALE_FACTOR=$echelle "$quadrelle" 2>"$dossier/erreurs" &
jeu=$!
fenetres ouverte Quadrelle 30 || echec "la fenêtre ne s'ouvre pas : $(cat "$dossier/erreurs")"
"$lecteur" "$ici/plein_ecran.py" "$capture" "$dossier" "$taille" "$echelle" "$captures"
