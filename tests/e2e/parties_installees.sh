#!/usr/bin/env bash
# The game as installed by "cmake --install", run from its prefix on a real X screen with an
# empty home, played with the mouse and keyboard only: a game saved under a typed name, a new
# one, the saved one reopened as it was and played to its end, a second game to its end; then
# every option changed through the menus, kept on quitting with "Oui", found again on the
# next run and written again unchanged.
#   parties_installees.sh BUILD CAPTURE_ECRAN
set -euo pipefail
build=$1
capture=$2
ici=$(cd "$(dirname "$0")" && pwd)
source "$ici/ecran_x.sh"

cmake --install "$build" --prefix "$dossier/prefixe" >"$dossier/installation" 2>&1 ||
    echec "l'installation échoue : $(cat "$dossier/installation")"
quadrelle="$dossier/prefixe/bin/quadrelle"
[ -x "$quadrelle" ] || echec "pas de programme installé en bin/"

export HOME="$dossier/maison"
export XDG_CONFIG_HOME="$HOME/.config"
export SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
reglages="$XDG_CONFIG_HOME/Brenvik/Quadrelle v.2.conf"
depart="nnnnnnnnnnnnnnnnnnnn..........bbbbbbbbbbbbbbbbbbbb"

source "$ici/gestes.sh"

lancer
attendre_plateau "$depart" "le damier de départ n'est pas dessiné"
capturer lancement

# Saved under a typed name through "Sauvegarder sous..." (Fichier, the second item the
# keyboard reaches while "Sauvegarder..." is greyed).
[ "$(jouer 6)" = "coups 6" ] || echec "la partie s'arrête avant six coups"
sauvee=$(cat "$dossier/plateau")
menu f 1
boite "Enregistrer sous" "pas de boîte pour sauvegarder"
xdotool type --delay 20 "$HOME/ma partie"
xdotool key Return
attendre_fenetre "Quadrelle \[ma partie.dam\]" "le titre ne nomme pas la partie sauvegardée"
[ -s "$HOME/ma partie.dam" ] || echec "aucun fichier « ma partie.dam » écrit"
attendre_plateau "$sauvee" "le damier a changé en sauvegardant"

# A new game, then the saved one reopened with Ctrl+O.
touche F2
repondre Confirmation "pas de question pour la couleur d'une nouvelle partie"
attendre_plateau "$depart" "la nouvelle partie ne part pas du départ"
touche ctrl+o
boite Ouvrir "pas de boîte pour ouvrir"
xdotool type --delay 20 "$HOME/ma partie.dam"
xdotool key Return
attendre_fenetre "Quadrelle \[ma partie.dam\]" "le titre ne nomme pas la partie rouverte"
attendre_plateau "$sauvee" "la partie rouverte n'est pas celle sauvegardée"

# The reopened game, then a new one, each to its end: "Oui" to play again, and the window
# is as at the start, the piles of taken pieces gone.
for partie in rouverte nouvelle; do
    fin=$(jouer)
    [[ $fin == fin* ]] || echec "la partie $partie ne finit pas ($fin)"
    echo "Partie $partie finie après ${fin#fin } coups."
    # The pointer off the board: a man of the new game under it would show the hover's frame.
    xdotool mousemove 20 400
    repondre Confirmation "pas de question en fin de partie"
    attendre_plateau "$depart" "pas de nouvelle partie après « Oui »"
    attendre_ecran lancement "la nouvelle partie ne montre pas l'écran du départ"
done

# Every option through the menus, each seen where it shows.
menu o 1   # vitesse moyenne
menu o 3   # fond "bois clair"
changement lancement fond fond "fond « bois clair »"
menu o 8   # damier couleurs unies
changement fond uni damier "damier couleurs unies"
attendre_plateau "$depart" "le damier uni ne se lit plus"
menu o 10  # numéros des cases
changement uni numeros damier "numéros des cases"
menu o 10
changement uni sans_numeros "" "numéros des cases retirés"
menu o 18  # musique
menu j 2   # niveau 2: une nouvelle partie
repondre Confirmation "pas de question pour la couleur au changement de niveau"
changement sans_numeros niveau barre "niveau 2"

quitter
for attendu in "Niveau=2" "Ecran=Bois clair" "Musique=true" "Vitesse=2" "Damier=Uni"; do
    grep -qx "$attendu" "$reglages" || echec "réglage manquant : $attendu ($(cat "$reglages"))"
done
cp "$reglages" "$dossier/reglages"

lancer
attendre_plateau "$depart" "le damier de départ n'est pas dessiné au second lancement"
attendre_ecran niveau "au second lancement, les options ne se voient pas comme avant"
quitter
cmp -s "$reglages" "$dossier/reglages" ||
    echec "les réglages changent au second lancement : $(cat "$reglages")"
echo "Partie installée : sauvegardée, rouverte, deux parties jouées, options gardées."
