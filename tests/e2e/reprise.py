#!/usr/bin/env python3
"""Take-back as a player does it: six moves played with the mouse, the board read off the
screen as each turn began; then Ctrl+Z three times and Ctrl+Y once, the board read after
each key equal to the one of the turn it brings back.

  reprise.py CAPTURE_ECRAN DOSSIER
"""

import sys

from partie import jouer_un_coup
from pilote import Pilote, echec

Coups = 6


def tours_joues(pilote):
    """The boards as the player's turns began, the first one and one after each move."""
    plateau, suite = pilote.plateau_stable(), None
    debuts = [plateau]
    for numero in range(1, Coups + 1):
        suite, plateau = jouer_un_coup(pilote, plateau, suite)
        if not isinstance(plateau, str) or len(plateau) != 50:
            echec(f"la partie s'arrête au coup {numero}")
        debuts.append(pilote.plateau_stable(plateau))
    return debuts


def touche(pilote, touche, attendu, quoi):
    pilote.touche(touche)
    lu = pilote.attendre_plateau(attendu)
    if lu != attendu:
        echec(f"{quoi} : damier {lu}, attendu {attendu}")


def main():
    pilote = Pilote(sys.argv[1], sys.argv[2])
    debuts = tours_joues(pilote)
    for fois in range(1, 4):
        touche(pilote, "ctrl+z", debuts[Coups - fois], f"Ctrl+Z n° {fois}")
    touche(pilote, "ctrl+y", debuts[Coups - 2], "Ctrl+Y")
    print("six coups, trois reprises, un coup rétabli")


main()
