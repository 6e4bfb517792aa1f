#!/usr/bin/env python3
"""Plays white with the mouse, reading the board off the screen before each move, until the
game says it is over (its question "rejouer ?") or until a number of moves has been played.

  partie.py CAPTURE_ECRAN DOSSIER [COUPS] [--patience SECONDES]
Prints "fin N" (the game is over after N moves of the player, its box open) or "coups N";
the board last read is left in DOSSIER/plateau. Without COUPS, a game still going after
CoupsMax moves is a failure. With --patience, the computer thinks while the window shows the
player's move: its answer is over once the board has stayed still that long.
"""

import re
import sys
import time

import fenetres
from coups import candidats, repondu
from pilote import Pilote, echec

Fin = "fin"
# Far more moves than a game that gives its pieces away lasts: past them, the game is stuck.
CoupsMax = 150
# Far longer than the computer takes to answer, even the expert on a busy machine.
DelaiReponse = 20


def attendre_fermeture(titre):
    if not fenetres.fermee(re.escape(titre), 30):
        echec(f"la boîte « {titre} » ne se ferme pas")


def essayer(pilote, plateau, depart, arrivee, patience):
    """The board after the move and the computer's answer; None when the game refused the
    move (a capture was due: its warning is answered), Fin when the game is over."""
    pilote.glisser(depart, arrivee)
    limite = time.monotonic() + 3
    while time.monotonic() < limite:
        vues = pilote.fenetres()
        if "Avertissement" in vues:
            pilote.repondre("Avertissement")
            attendre_fermeture("Avertissement")
            return None
        if "Confirmation" in vues:
            return Fin
        lu = pilote.plateau()
        if lu != plateau:
            return reponse(pilote, plateau, (depart, arrivee), lu, patience)
    return None


def reponse(pilote, plateau, coup, lu, patience):
    """The board once the computer's answer to the move is drawn whole, or Fin when the game
    is over. The window may paint between the computer's writes, the player's move alone
    while it searches: the board counts once it shows an answer and has stayed still (two
    readings alike, or the patience while the expert thinks). Without an answer by
    DelaiReponse, as when the game has none to give, the board as it stands then."""
    fin = time.monotonic() + DelaiReponse
    depuis = time.monotonic()
    while time.monotonic() < fin + DelaiReponse:
        if pilote.fenetre("Confirmation"):
            return Fin
        nouveau = pilote.plateau()
        if nouveau != lu:
            lu, depuis = nouveau, time.monotonic()
        elif (repondu(plateau, coup, lu) or time.monotonic() >= fin) and \
                time.monotonic() - depuis >= patience:
            return lu
    echec(f"le damier ne cesse de changer après le coup {coup[0]}-{coup[1]}")


def jouer_un_coup(pilote, plateau, suite, patience=0):
    """The move the game accepted and the board after it; a board read too early is read
    again once before giving up."""
    for _ in range(2):
        for depart, arrivee in candidats(plateau, suite):
            apres = essayer(pilote, plateau, depart, arrivee, patience)
            if apres is not None:
                return arrivee, apres
        lu = pilote.plateau_stable()
        if lu == plateau:
            break
        plateau = lu
    echec(f"aucun coup accepté sur le damier {plateau}")


def jouer(pilote, limite, patience):
    plateau, suite, joues = pilote.plateau_stable(), None, 0
    while joues < limite:
        arrivee, apres = jouer_un_coup(pilote, plateau, suite, patience)
        joues += 1
        if apres == Fin:
            return Fin, joues, plateau
        plateau, suite = apres, arrivee
    return "coups", joues, plateau


def main():
    arguments, patience = sys.argv[1:], 0.0
    if "--patience" in arguments:
        i = arguments.index("--patience")
        patience = float(arguments[i + 1])
        del arguments[i:i + 2]
    capture, dossier = arguments[0], arguments[1]
    limite = int(arguments[2]) if len(arguments) > 2 else CoupsMax
    pilote = Pilote(capture, dossier)
    if pilote.fenetre("Confirmation"):
        echec("une question est déjà ouverte avant le premier coup")
    etat, joues, plateau = jouer(pilote, limite, patience)
    if len(arguments) == 2 and etat != Fin:
        echec(f"la partie ne finit pas en {CoupsMax} coups (damier {plateau})")
    with open(dossier + "/plateau", "w") as f:
        f.write(plateau + "\n")
    print(etat, joues)


if __name__ == "__main__":
    main()
