#!/usr/bin/env python3
"""Ctrl+V as a player uses it: a FEN copied, pasted, and the board read off the screen equal
to that position, the player's side at the bottom; then a PDN game pasted over it (the
unsaved game asked about first) and the Feuille de match opened on its moves.

  coller.py CAPTURE_ECRAN DOSSIER [CAPTURES]
"""

import re
import shutil
import subprocess
import sys
import time

import fenetres
from pilote import Pilote, echec

# Black to move, kings on both sides: the board turns so that Black is at the bottom.
Fen = "B:W27,32,33,K46:BK5,8,12,13,19"
Pdn = """[Event "Collée"]
[White "Blanc"]
[Black "Noir"]
1. 32-28 19-23 2. 28x19 14x23 3. 37-32 *
"""


def plateau_attendu(fen):
    """The 50 dark squares as the window shows them, top row first: square 1 at the top left
    when White is to move (the player's), at the bottom right when Black is."""
    trait, *couleurs = fen.split(":")
    cases = ["."] * 51
    for couleur in couleurs:
        for element in couleur[1:].split(","):
            dame = element.startswith("K")
            lettre = "b" if couleur[0] == "W" else "n"
            cases[int(element.lstrip("K"))] = lettre.upper() if dame else lettre
    ordre = range(1, 51) if trait == "W" else range(50, 0, -1)
    return "".join(cases[n] for n in ordre)


def copier(texte):
    """Into the clipboard, once xclip, which stays behind to hand it over until the screen
    ends, answers for it: a paste asked before would find nothing."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=texte, text=True, check=True)
    fin = time.monotonic() + 30
    while subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                         text=True).stdout != texte:
        if time.monotonic() > fin:
            echec("le presse-papiers ne reçoit pas le texte copié")
        time.sleep(0.1)


def garder(pilote, captures, nom):
    if captures:
        shutil.copy(pilote.chemin, f"{captures}/{nom}.ppm")


def attendre_fenetre(titre):
    if not fenetres.ouverte(re.escape(titre), 30):
        echec(f"pas de fenêtre « {titre} »")


def main():
    pilote = Pilote(sys.argv[1], sys.argv[2])
    captures = sys.argv[3] if len(sys.argv) > 3 else ""
    pilote.plateau_stable()
    copier(Fen)
    pilote.touche("ctrl+v")
    attendu = plateau_attendu(Fen)
    lu = pilote.attendre_plateau(attendu)
    if lu != attendu:
        echec(f"après Ctrl+V : damier {lu}, attendu {attendu}")
    garder(pilote, captures, "fen")

    # The position pasted counts as a game not saved: the question comes before the next.
    copier(Pdn)
    pilote.touche("ctrl+v")
    attendre_fenetre("Avertissement")
    pilote.repondre("Avertissement")
    blancs = [31, 32, 33, 34, 35, 36] + list(range(38, 51))
    noirs = list(range(1, 14)) + [15, 16, 17, 18, 20, 23]
    attendu = plateau_attendu(f"B:W{','.join(map(str, blancs))}:B{','.join(map(str, noirs))}")
    lu = pilote.attendre_plateau(attendu)
    if lu != attendu:
        echec(f"après la partie collée : damier {lu}, attendu {attendu}")
    pilote.touche("ctrl+f")
    attendre_fenetre("Feuille de match")
    time.sleep(0.5)
    pilote.ecran()
    garder(pilote, captures, "feuille")
    print("une position FEN et une partie PDN collées")


main()
