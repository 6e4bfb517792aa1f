# The player's gestures for parties_installees.sh, sourced: the screen read, the boxes
# answered, the menus and keys, the game started and quit, a game played by partie.py.
capturer() { "$capture" "$dossier/$1.ppm" 2>/dev/null; }
plateau() { capturer ecran && python3 "$ici/damier.py" "$dossier/ecran.ppm" plateau; }
zones() { python3 "$ici/zones.py" "$dossier/$1.ppm" "$dossier/$2.ppm"; }
# The window may take a moment to settle (a box closing, a repaint, the music starting).
changement() { # capture d'avant, nouvelle capture, zones attendues, ce qui a été fait
    local vues
    for _ in $(seq 20); do
        capturer "$2"
        vues=$(zones "$1" "$2")
        [ "$vues" = "$3" ] && return 0
        sleep 0.2
    done
    echec "$4 : l'écran change en « ${vues:-rien} » au lieu de « ${3:-rien} »"
}
attendre_ecran() { # capture de référence, message
    changement "$1" ecran "" "$2"
}
attendre_fenetre() { # titre (un motif), message
    fenetres ouverte "$1" 30 || echec "$2"
}
attendre_plateau() { # plateau attendu, message
    for _ in $(seq 30); do [ "$(plateau)" = "$1" ] && return 0; sleep 0.1; done
    echec "$2 (lu : $(plateau))"
}
attendre_fermeture() { # titre
    fenetres fermee "$1" 30 || echec "la fenêtre « $1 » ne se ferme pas"
}
repondre() { # titre de la boîte, message si elle ne vient pas; "Oui" par Entrée
    boite "$1" "$2"
    xdotool key Return
    attendre_fermeture "$1"
}
touche() {
    donner_clavier
    xdotool key "$1"
}
# An open menu is a window of the program's own name.
menu() { # lettre du menu, rang de l'article parmi ceux que le clavier atteint
    touche "alt+$1"
    fenetres ouverte "Quadrelle version 2" 30 || echec "le menu ne s'ouvre pas (Alt+$1)"
    for _ in $(seq "$2"); do xdotool key Down; done
    xdotool key Return
    attendre_fermeture "Quadrelle version 2"
}
lancer() {
    (cd "$HOME" && exec "$quadrelle" 2>>"$dossier/erreurs") &
    jeu=$!
    attendre_fenetre Quadrelle "la fenêtre ne s'ouvre pas"
}
quitter() { # Ctrl+Q, "Oui"
    touche ctrl+q
    repondre Confirmation "pas de question pour quitter"
    attendre_fin_du_jeu
}
jouer() { # nombre de coups, ou rien pour aller au bout de la partie
    python3 "$ici/partie.py" "$capture" "$dossier" "$@"
}
