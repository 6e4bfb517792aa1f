#!/usr/bin/env bash
# The other ways to play, in the real window under X with the accessibility bus, as a player
# and a screen reader meet them: the board read as a table of named squares; a move played
# by two clicks with its possible moves marked, a move typed in notation, a capture of two
# pieces clicked landing by landing on the high-contrast board, a game lost on time; and
# what the screen reader is told of each; then the window started in English, by the system's
# language or by the Options choice, and in French as ever. CAPTURES, when given, keeps the
# screenshots.
#   acces_sous_x.sh QUADRELLE CAPTURE_ECRAN FIXTURES [CAPTURES]
set -euo pipefail
quadrelle=$1
capture=$2
fixtures=$3
captures=${4:-}
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/bus_acces.sh"

source "$ici/ecran_x.sh"
# The accessibility bus of this session, before the game asks for it.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
bus=$!
trap 'kill "$bus" 2>/dev/null || true; finir' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME="$dossier/maison" XDG_CONFIG_HOME="$dossier/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Brenvik"
reglages="$XDG_CONFIG_HOME/Brenvik/Quadrelle v.2.conf"

# The scenes read the French words, or the English ones where LANGUAGE=en is given.
partie() { # réglages, partie à ouvrir ou rien, scène, script (acces.py si rien)
    printf '[General]\n%s\n' "$1" >"$reglages"
    LANGUAGE=${LANGUAGE_SCENE:-fr} LANG=C.UTF-8 "$quadrelle" ${2:+"$2"} 2>>"$dossier/erreurs" &
    jeu=$!
    timeout 10 xdotool search --sync --onlyvisible --name '^Quadrelle' >/dev/null ||
        echec "la fenêtre ne s'ouvre pas"
    "$lecteur" "$ici/${4:-acces.py}" "$capture" "$dossier" "$3" "$captures"
    kill "$jeu" 2>/dev/null || true
    wait "$jeu" 2>/dev/null || true
    jeu=""
}

partie "CoupsPossibles=true" "" clics
partie "Damier=Contraste" "$fixtures/rafle_pion.dam" rafle
partie "Pendule=3+0" "" pendule
LANGUAGE_SCENE=en partie "Pendule=300+0" "" anglais anglais.py
partie "Langue=en" "" choix anglais.py
partie "" "" francais anglais.py
