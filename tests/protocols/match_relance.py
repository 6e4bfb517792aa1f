#!/usr/bin/env python3
"""The match runner against a Hub player that hangs: this very program behind a small script
that, in its first run, stops answering at its third move. The runner must count that game
lost by the player, say so in its log, start the player again and play the match to its end.

    match_relance.py QUADRELLE_MATCH QUADRELLE OUVERTURES
"""
import os
import re
import subprocess
import sys
import tempfile

match, quadrelle, ouvertures = sys.argv[1:4]

# Relays the Hub lines both ways; the first run, marked by a file, keeps silent from its third
# "go" on, and stays until it is ended.
JOUEUR = """#!{python}
import os, subprocess, sys, threading, time
marque = {marque!r}
premier = not os.path.exists(marque)
moteur = subprocess.Popen([{quadrelle!r}, "hub"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          text=True, bufsize=1)
def relayer():
    for ligne in moteur.stdout:
        sys.stdout.write(ligne)
        sys.stdout.flush()
threading.Thread(target=relayer, daemon=True).start()
coups = 0
for ligne in sys.stdin:
    coups += ligne.startswith("go")
    if premier and coups == 3:
        open(marque, "w").close()
        while True:
            time.sleep(60)
    moteur.stdin.write(ligne)
    moteur.stdin.flush()
moteur.stdin.close()
moteur.wait()
"""

with tempfile.TemporaryDirectory() as dossier:
    joueur = os.path.join(dossier, "joueur_muet")
    with open(joueur, "w") as fichier:
        fichier.write(JOUEUR.format(python=sys.executable, quadrelle=quadrelle,
                                    marque=os.path.join(dossier, "muet")))
    os.chmod(joueur, 0o755)
    fait = subprocess.run(
        [match, "expert:profondeur=2", f"hub:temps=100:{joueur}", "--regles", "officielles",
         "--ouvertures", ouvertures, "--nombre", "2"], capture_output=True, text=True, timeout=240)
    if fait.returncode != 0:
        sys.exit(f"ÉCHEC : le match s'arrête en erreur\n{fait.stderr}")
    if not os.path.exists(os.path.join(dossier, "muet")):
        sys.exit(f"ÉCHEC : le joueur ne s'est jamais tu\n{fait.stderr}")

journal = fait.stderr
if not re.search(r"^hub:temps=100:\S+ ne répond plus : il perd cette partie et il est relancé\.$",
                 journal, re.M):
    sys.exit(f"ÉCHEC : le journal ne dit pas que le joueur est relancé\n{journal}")
parties = re.findall(r"^(\d)/4 ouverture \d, A (?:blanc|noir) : (.*) \((.*), \d+ plies\)$",
                     journal, re.M)
if [numero for numero, _, _ in parties] != ["1", "2", "3", "4"]:
    sys.exit(f"ÉCHEC : le match ne va pas à son terme\n{journal}")
muettes = [(issue, raison) for _, issue, raison in parties if raison == "sans réponse"]
if muettes != [("A gagne", "sans réponse")]:
    sys.exit(f"ÉCHEC : la partie du silence n'est pas perdue par lui, et elle seule\n{journal}")
if "sans réponse : 1" not in fait.stdout or "4 parties" not in fait.stdout:
    sys.exit(f"ÉCHEC : le bilan ne compte pas la partie perdue sans réponse\n{fait.stdout}")
print(fait.stdout, end="")
