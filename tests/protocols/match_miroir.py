#!/usr/bin/env python3
"""The match runner against this very program spoken to in Hub, both at the same depth: the
two are one engine, so each opening must give mirrored games, the side that wins with White
winning with White again when the players swap, in as many plies. A move lost or misread on
the way, or a position sent without its past, breaks the mirror.

    match_miroir.py QUADRELLE_MATCH QUADRELLE OUVERTURES [NOMBRE]
"""
import re
import subprocess
import sys

match, quadrelle, ouvertures = sys.argv[1:4]
nombre = sys.argv[4] if len(sys.argv) > 4 else "3"
fait = subprocess.run(
    [match, "expert:profondeur=4", f"hub:profondeur=4:{quadrelle}", "--regles", "officielles",
     "--ouvertures", ouvertures, "--nombre", nombre], capture_output=True, text=True, timeout=600)
if fait.returncode != 0:
    sys.exit(f"ÉCHEC : le match s'arrête en erreur\n{fait.stderr}")

ligne = re.compile(r"ouverture (\d+), A (blanc|noir) : (nulle|A gagne|B gagne) \((.*), (\d+) plies\)")
parties = {}
for trouvee in map(ligne.search, fait.stderr.splitlines()):
    if trouvee:
        ouverture, couleur, issue, raison, plies = trouvee.groups()
        # Who won, by colour: A with White winning is White winning.
        gagnant = issue if issue == "nulle" else (
            "blanc" if (issue == "A gagne") == (couleur == "blanc") else "noir")
        parties.setdefault(ouverture, []).append((gagnant, raison, plies))
if len(parties) != int(nombre) or any(len(p) != 2 for p in parties.values()):
    sys.exit(f"ÉCHEC : il manque des parties\n{fait.stderr}")
for ouverture, (une, autre) in sorted(parties.items()):
    if une != autre:
        sys.exit(f"ÉCHEC : ouverture {ouverture}, les parties ne se répondent pas : {une} et {autre}")
print(fait.stdout, end="")
