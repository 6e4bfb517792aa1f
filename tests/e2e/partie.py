#!/usr/bin/env python3
"""Plays white with the mouse, reading the board off the screen before each move, until the
game says it is over (its question "rejouer ?") or until a number of moves has been played.

  partie.py CAPTURE_ECRAN DOSSIER [COUPS]
Prints "fin N" (the game is over after N moves of the player, its box open) or "coups N";
the board last read is left in DOSSIER/plateau. Without COUPS, a game still going after
CoupsMax moves is a failure.
"""

import sys
import time

from coups import candidats
from pilote import Pilote, echec

Fin = "fin"
# Far more moves than a game that gives its pieces away lasts: past them, the game is stuck.
CoupsMax = 150


def attendre_fermeture(pilote, titre):
    for _ in range(50):
        if not pilote.fenetre(titre):
            return
        time.sleep(0.1)
    echec(f"la boîte « {titre} » ne se ferme pas")


def essayer(pilote, plateau, depart, arrivee):
    """The board after the move and the computer's answer; None when the game refused the
    move (a capture was due: its warning is answered), Fin when the game is over."""
    pilote.glisser(depart, arrivee)
    limite = time.monotonic() + 3
    while time.monotonic() < limite:
        fenetres = pilote.fenetres()
        if "Avertissement" in fenetres:
            pilote.xdotool("key", "Return")
            attendre_fermeture(pilote, "Avertissement")
            return None
        if "Confirmation" in fenetres:
            return Fin
        # The computer answers within the handler of the drop: the screen shows both moves
        # at once.
        lu = pilote.plateau()
        if lu != plateau:
            return Fin if pilote.fenetre("Confirmation") else lu
    return None


def jouer_un_coup(pilote, plateau, suite):
    """The move the game accepted and the board after it; a board read too early is read
    again once before giving up."""
    for _ in range(2):
        for depart, arrivee in candidats(plateau, suite):
            apres = essayer(pilote, plateau, depart, arrivee)
            if apres is not None:
                return arrivee, apres
        lu = pilote.plateau_stable()
        if lu == plateau:
            break
        plateau = lu
    echec(f"aucun coup accepté sur le damier {plateau}")


def jouer(pilote, limite):
    plateau, suite, joues = pilote.plateau_stable(), None, 0
    while joues < limite:
        arrivee, apres = jouer_un_coup(pilote, plateau, suite)
        joues += 1
        if apres == Fin:
            return Fin, joues, plateau
        plateau, suite = apres, arrivee
    return "coups", joues, plateau


def main():
    capture, dossier = sys.argv[1], sys.argv[2]
    limite = int(sys.argv[3]) if len(sys.argv) > 3 else CoupsMax
    pilote = Pilote(capture, dossier)
    if pilote.fenetre("Confirmation"):
        echec("une question est déjà ouverte avant le premier coup")
    etat, joues, plateau = jouer(pilote, limite)
    if len(sys.argv) == 3 and etat != Fin:
        echec(f"la partie ne finit pas en {CoupsMax} coups (damier {plateau})")
    with open(dossier + "/plateau", "w") as f:
        f.write(plateau + "\n")
    print(etat, joues)


if __name__ == "__main__":
    main()
