#!/usr/bin/env python3
"""A DamExchange match between two quadrelle processes on this machine: a follower on a free
port, an initiator that asks it for a game from each position with either colour. Every game
must end by the rules, the JSON must add up, the follower must log no fault, and the PDN
written must replay.

    match_dxp.py QUADRELLE POSITIONS [PARTIES] [MINUTES COUPS]
"""
import json
import subprocess
import sys
import tempfile
import os

from suiveur_dxp import Suiveur

quadrelle, positions = sys.argv[1], sys.argv[2]
parties = int(sys.argv[3]) if len(sys.argv) > 3 else 4
minutes, coups = (sys.argv[4], sys.argv[5]) if len(sys.argv) > 5 else ("1", "999")

with tempfile.TemporaryDirectory() as dossier:
    suiveur = Suiveur(quadrelle, dossier, "suiveur", "--delai", "60")
    try:
        pdn = os.path.join(dossier, "match.pdn")
        initiateur = subprocess.run(
            [quadrelle, "dxp", "--connecte", f"127.0.0.1:{suiveur.port}", "--parties",
             str(parties), "--temps", minutes, "--coups", coups, "--positions", positions,
             "--pdn", pdn], capture_output=True, text=True, timeout=1200)
        suiveur.attendre_parties(parties)
    finally:
        suiveur.arreter()
    print(initiateur.stderr, end="")
    assert initiateur.returncode == 0, initiateur.returncode
    lignes = initiateur.stdout.splitlines()
    assert len(lignes) == 1, lignes
    match = json.loads(lignes[0])
    print(json.dumps({k: match[k] for k in ("bilan", "score", "duree_s")}))

    assert match["interruption"] is None, match["interruption"]
    assert len(match["parties"]) == parties
    bilan = match["bilan"]
    assert bilan["inconnues"] == 0, bilan
    assert sum(bilan.values()) == parties
    assert match["score"]["quadrelle"] + match["score"]["adversaire"] == 2 * parties
    for k, partie in enumerate(match["parties"]):
        assert partie["resultat"] in ("2-0", "0-2", "1-1"), partie
        assert partie["quadrelle"] == ("blancs" if k % 2 == 0 else "noirs"), partie
        assert partie["depart"] == match["parties"][k - k % 2]["depart"], partie

    journal = suiveur.journal()
    assert journal.count("Partie finie") == parties, journal
    assert "interrompue" not in journal, journal

    rejeu = subprocess.run([quadrelle, "analyse", "pdn", pdn], capture_output=True, text=True,
                           check=True)
    rejouees = json.loads(rejeu.stdout)
    assert [p["refus"] for p in rejouees] == [None] * parties, rejouees
    assert [p["resultat"] for p in rejouees] == [p["resultat"] for p in match["parties"]]
    assert [p["demi_coups"] for p in rejouees] == [p["demi_coups"] for p in match["parties"]]
