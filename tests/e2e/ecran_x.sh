# What every test under X begins with, sourced: a temporary folder, "echec" for a failure
# said in French, "fenetres" for every question about the windows, and an Xvfb screen of its
# own in DISPLAY, of TAILLE_ECRAN when given (1024x768 otherwise); the game ($jeu) and the
# screen are ended, the folder removed, however the test stops.
dossier=$(mktemp -d)
jeu=""
xvfb=""
finir() {
    [ -n "$jeu" ] && kill "$jeu" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$dossier"
}
trap finir EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }
fenetres() { python3 "$(dirname "${BASH_SOURCE[0]}")/fenetres.py" "$@"; }
# Without a window manager, a click on the background gives the game's window the keyboard
# back once a box has closed.
donner_clavier() {
    xdotool mousemove 20 400 click 1
    fenetres clavier || exit 1
}
boite() { # titre, message si elle ne vient pas: the box shown, and with the keyboard
    fenetres ouverte "$1" 30 || echec "$2"
    fenetres clavier "$1" || exit 1
}

Xvfb -displayfd 3 -screen 0 "${TAILLE_ECRAN:-1024x768}x24" -nolisten tcp 3>"$dossier/ecran" 2>/dev/null &
xvfb=$!
for _ in $(seq 300); do [ -s "$dossier/ecran" ] && break; sleep 0.1; done
[ -s "$dossier/ecran" ] || echec "Xvfb ne démarre pas"
export DISPLAY=":$(cat "$dossier/ecran")"
unset QT_QPA_PLATFORM

# The game started on that screen with an empty home and settings, once its window shows.
lancer_jeu() { # QUADRELLE
    export HOME="$dossier/maison"
    export XDG_CONFIG_HOME="$dossier/config"
    export LANGUAGE=fr # the tests read the French words, whatever the machine speaks
    mkdir -p "$HOME"
    "$1" 2>"$dossier/erreurs" &
    jeu=$!
    fenetres ouverte Quadrelle 30 || echec "la fenêtre ne s'ouvre pas"
}
# The game gone once told to quit, in its own time: on a loaded machine, closing the audio
# and writing the settings take seconds.
attendre_fin_du_jeu() {
    for _ in $(seq 600); do kill -0 "$jeu" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$jeu" 2>/dev/null && echec "le jeu ne se ferme pas"
    wait "$jeu" || echec "le jeu se termine en erreur : $(cat "$dossier/erreurs")"
    jeu=""
}
