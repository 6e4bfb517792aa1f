#!/usr/bin/env python3
"""The windows on the X screen as the tests under X ask about them, through xdotool: their
titles, a wait for one to open or to close, or to have the keyboard. Every question to the
server about windows goes through here.

A window may go while xdotool walks the tree (a menu that has just closed, a box): the server
answers BadWindow, and xdotool ends at once on that X error, its answer lost. That says
nothing of the windows sought, so the question is asked again, up to the caller's deadline.

  fenetres.py ouverte MOTIF DELAI    waits for a window whose whole title matches MOTIF
  fenetres.py fermee MOTIF DELAI     waits until no window's title matches it
  fenetres.py clavier [TITRE]        waits until the box of that title, or else the game's
                                     window, has the keyboard; fails with its own message
The first two exit 1, silent, at their deadline: the caller says what did not come.
"""

import re
import subprocess
import sys
import time

# What the server answers about a window, or its drawable, that no longer exists.
Disparue = re.compile(r"\bBad(Window|Drawable)\b")
# Long enough to let a box open or a menu close between two questions.
Pause = 0.1
# How long the titles may be unreadable because windows keep going before a question fails.
DelaiTitres = 10
# The game's main window, whatever game it has open; not its menus ("Quadrelle version 2").
Jeu = r"Quadrelle( \[.*\])?"
DelaiClavier = 30


def echec(message):
    sys.exit("ÉCHEC : " + message)


class Disparition(Exception):
    """A window went while xdotool was asking about it."""


def demander(arguments):
    """xdotool's output lines, none when it found nothing; Disparition when a window went
    during the question. Any other error of xdotool (no screen) ends the test."""
    sortie = subprocess.run(["xdotool", *arguments], capture_output=True, text=True)
    if sortie.returncode == 0:
        return sortie.stdout.splitlines()
    if Disparue.search(sortie.stderr):
        raise Disparition()
    if sortie.stderr.strip():
        echec("xdotool ne peut lire les fenêtres : " + " ".join(sortie.stderr.split()))
    return []


def lire_titres():
    return demander(["search", "--onlyvisible", "--classname", ".", "getwindowname", "%@"])


def jusqua(question, delai):
    """The question's first answer that is not None, asked again while it is None or while a
    window goes during it; None at the deadline."""
    fin = time.monotonic() + delai
    while True:
        try:
            reponse = question()
        except Disparition:
            reponse = None
        if reponse is not None or time.monotonic() >= fin:
            return reponse
        time.sleep(Pause)


def titres(delai=DelaiTitres):
    """The titles of the windows on screen, the open menu's too, which a search by name
    misses."""
    vus = jusqua(lire_titres, delai)
    if vus is None:
        echec(f"les fenêtres changent sans cesse : aucune liste lue en {delai} s")
    return vus


def montree(motif):
    return any(re.fullmatch(motif, titre) for titre in lire_titres())


def ouverte(motif, delai):
    """Whether a window whose whole title matches the motif showed before the deadline."""
    return jusqua(lambda: montree(motif) or None, delai) is not None


def fermee(motif, delai):
    """Whether no window's whole title matched the motif any more before the deadline."""
    return jusqua(lambda: not montree(motif) or None, delai) is not None


def titre_du_clavier():
    """The title of the window that has the keyboard; "" for the root, where it goes when a
    box closes. With the keyboard on no window, xdotool fails on a BadWindow: not yet."""
    return next(iter(demander(["getwindowfocus", "getwindowname"])), "")


def clavier(titre=None):
    """Waits until the box of that title, or else the game's window, has the keyboard: a
    window shows before it is given it, and a key sent in between is lost."""
    motif = Jeu if titre is None else re.escape(titre)
    if jusqua(lambda: re.fullmatch(motif, titre_du_clavier()) is not None or None,
              DelaiClavier) is None:
        echec(("la fenêtre du jeu" if titre is None else f"la boîte « {titre} »") +
              " ne prend pas le clavier")


def nombre(texte):
    return re.fullmatch(r"\d+(\.\d+)?", texte) is not None


def main():
    commande, arguments = sys.argv[1] if len(sys.argv) > 1 else "", sys.argv[2:]
    if commande in ("ouverte", "fermee") and len(arguments) == 2 and nombre(arguments[1]):
        attente = ouverte if commande == "ouverte" else fermee
        sys.exit(0 if attente(arguments[0], float(arguments[1])) else 1)
    elif commande == "clavier" and len(arguments) <= 1:
        clavier(*arguments)
    else:
        echec("usage : fenetres.py ouverte MOTIF DELAI | fermee MOTIF DELAI | clavier [TITRE]")


if __name__ == "__main__":
    main()
