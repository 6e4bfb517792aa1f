#!/usr/bin/env bash
# What reviewing a big file costs beyond its searches: N games of one move each (10,000 unless
# told), reviewed at depth 1 by "quadrelle analyse partie", timed whole.
#   bench/revue_fichier.sh build/quadrelle [N]
set -euo pipefail
quadrelle=$1
parties=${2:-10000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 - "$parties" >"$tmp/parties.pdn" <<'FIN'
import sys
premiers = ["31-26", "31-27", "32-27", "32-28", "33-28", "33-29", "34-29", "34-30", "35-30"]
for k in range(int(sys.argv[1])):
    print(f'[Event "{k + 1}"]\n1. {premiers[k % len(premiers)]} *\n')
FIN
debut=$(date +%s.%N)
"$quadrelle" analyse partie "$tmp/parties.pdn" --profondeur 1 >"$tmp/revue.json"
fin=$(date +%s.%N)
python3 - "$tmp/revue.json" "$parties" "$debut" "$fin" <<'FIN'
import json, sys
revues = json.load(open(sys.argv[1]))
parties, duree = int(sys.argv[2]), float(sys.argv[4]) - float(sys.argv[3])
assert len(revues) == parties and all(len(r["coups"]) == 1 for r in revues)
print(f"{parties} parties d'un coup revues en {duree:.2f} s, {1000 * duree / parties:.3f} ms la partie")
FIN
