#!/usr/bin/env bash
# The learning pipeline in miniature: 600 games, one pass. The held-out loss must
# fall from the material alone to the weights learned, the generation must be measured by the
# match runner, and the weights written must load and play.
set -euo pipefail
racine=$1
programmes=$2
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
"$racine/scripts/apprendre" --mini --fils 2 --dossier "$dossier" --programmes "$programmes" \
    >"$dossier/sortie.txt" 2>"$dossier/erreurs.txt" ||
    { cat "$dossier/sortie.txt" "$dossier/erreurs.txt"; exit 1; }
cat "$dossier/sortie.txt"
controle() { sed -n "s/^passe $1 : .*perte de contrôle \([0-9.]*\)$/\1/p" "$dossier/sortie.txt"; }
avant=$(controle 0)
apres=$(controle 1)
[ -n "$avant" ] && [ -n "$apres" ] || { echo "Les pertes manquent dans la sortie."; exit 1; }
grep -q "^A = expert:noeuds=[0-9]*:poids=.*, B = expert:noeuds=[0-9]*:main, 4 parties" \
    "$dossier/sortie.txt" && grep -q "^Elo A - B : " "$dossier/sortie.txt" ||
    { echo "La génération n'est pas mesurée contre l'évaluation écrite à la main."; exit 1; }
python3 -c "import sys; sys.exit(0 if $apres < $avant else 1)" ||
    { echo "La perte de contrôle ne baisse pas : $avant puis $apres."; exit 1; }
"$programmes/quadrelle_autojeu" "$dossier/essai.qpar" --parties 2 --noeuds 300 --fils 1 \
    --ouvertures "$racine/resources/ouvertures/ouvertures.txt" --poids "$dossier/poids-1.bin"
