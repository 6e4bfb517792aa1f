#!/usr/bin/env bash
# The book's generator in miniature, its first rows and the lines followed beyond them: the same
# book on one thread and on three, and from a journal cut short (a run stopped, its last line
# half written) as from nothing, the journal then whole; a journal of other settings refused.
set -euo pipefail
programmes=$1
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
livre() {
    "$programmes/quadrelle_livre" --plies 4 --profondeur 5 --tri 3 --candidats 3 --prolonger 10 \
        --noeuds 20 "$@" 2>/dev/null
}
livre --fils 1 --journal "$dossier/journal.txt" >"$dossier/un.txt"
livre --fils 3 >"$dossier/trois.txt"
cmp "$dossier/un.txt" "$dossier/trois.txt" || { echo "Le livre dépend du nombre de fils."; exit 1; }
head -c 4000 "$dossier/journal.txt" >"$dossier/coupe.txt"
livre --fils 2 --journal "$dossier/coupe.txt" >"$dossier/repris.txt"
cmp "$dossier/un.txt" "$dossier/repris.txt" || { echo "Le livre repris diffère."; exit 1; }
taille=$(wc -c <"$dossier/coupe.txt")
livre --fils 1 --journal "$dossier/coupe.txt" >"$dossier/encore.txt"
cmp "$dossier/un.txt" "$dossier/encore.txt" && [ "$(wc -c <"$dossier/coupe.txt")" -eq "$taille" ] ||
    { echo "Le journal repris n'a pas toutes les positions."; exit 1; }
positions=$(($(wc -l <"$dossier/un.txt") - 2))
[ "$positions" -gt 100 ] || { echo "Le livre n'a que $positions positions."; exit 1; }
# The first rows alone begin the book; the lines followed beyond them add positions of both
# sides to move, one move each.
livre --fils 2 --prolonger 0 >"$dossier/rangs.txt"
rangs=$(($(wc -l <"$dossier/rangs.txt") - 1))
head -n "$rangs" "$dossier/rangs.txt" | cmp - <(head -n "$rangs" "$dossier/un.txt") ||
    { echo "Les premiers rangs diffèrent."; exit 1; }
for trait in W B; do
    tail -n +"$((rangs + 1))" "$dossier/un.txt" | grep -q "^$trait:[^ ]* [^ ]* [^ ]*$" ||
        { echo "Aucune ligne prolongée au trait $trait."; exit 1; }
done
if livre --fils 1 --profondeur 6 --journal "$dossier/journal.txt" >/dev/null; then
    echo "Un journal d'autres réglages est repris."
    exit 1
fi
echo "$positions positions, les mêmes sur 1 et 3 fils et repris d'un journal coupé"
