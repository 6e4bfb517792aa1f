#!/usr/bin/env python3
"""One screen of plein_ecran_sous_x.sh, the game's window already open under a window manager
that decorates windows: the window covers the whole screen, and the status bar, wholly on it,
shows a move typed on the keyboard, as the screen reader and a screenshot see it. The screen
reader counts in the window's pixels, ECHELLE screen pixels each.

  plein_ecran.py CAPTURE_ECRAN DOSSIER LARGEURxHAUTEUR ECHELLE [CAPTURES]
"""

import subprocess
import sys

import pyatspi

from lecteur import Lecteur
from pilote import Pilote, echec

Coup = "32-28"


def rectangle(objet):
    e = objet.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def sur_l_ecran(nom, r, largeur, hauteur):
    x, y, l, h = r
    if x < 0 or y < 0 or x + l > largeur or y + h > hauteur:
        echec(f"{nom} en {l}×{h} à ({x}, {y}) sort d'un écran de {largeur}×{hauteur}")


def pixels(ecran, r, echelle):
    x, y, l, h = (c * echelle for c in r)
    return [ecran.pixel(i, j) for j in range(y, y + h) for i in range(x, x + l)]


def main():
    capture, dossier, taille, echelle = sys.argv[1:5]
    captures = sys.argv[5] if len(sys.argv) > 5 else ""
    echelle = int(echelle)
    largeur, hauteur = (int(c) // echelle for c in taille.split("x"))
    pilote = Pilote(capture, dossier)
    lecteur = Lecteur()
    fenetre = lecteur.attendre(lambda: next(
        (f for f in lecteur.application if f is not None and f.name.startswith("Quadrelle")),
        None), 10, "pas de fenêtre sur le bus")
    lecteur.attendre(lambda: rectangle(fenetre) == (0, 0, largeur, hauteur), 10,
                     f"la fenêtre en {rectangle(fenetre)} ne couvre pas l'écran de {largeur}×{hauteur}")
    message = lecteur.attendre(
        lambda: lecteur.chercher(lecteur.application, "label", "C'est à vous de jouer"), 10,
        "« C'est à vous de jouer... » n'est pas dans la barre d'état")
    sur_l_ecran("le panneau des messages", rectangle(message), largeur, hauteur)
    conseil = lecteur.chercher(lecteur.application, "label", "Difficulté")
    sur_l_ecran("le panneau du niveau", rectangle(conseil), largeur, hauteur)
    avant = pilote.ecran()
    pilote.xdotool("mousemove", 20, 400, "click", 1, "type", "--delay", "50", Coup)
    tape = lecteur.attendre(
        lambda: lecteur.chercher(lecteur.application, "label", "Votre coup : " + Coup), 5,
        f"« {Coup} » tapé n'est pas dans la barre d'état")
    r = rectangle(tape)
    sur_l_ecran("le coup tapé", r, largeur, hauteur)
    if r[1] + r[3] < hauteur - 30:
        echec(f"la barre d'état en ({r[0]}, {r[1]}) n'est pas au bas de l'écran de {taille}")
    apres = pilote.ecran()
    if captures:
        subprocess.run([capture, f"{captures}/plein_ecran_{taille}_{echelle}.png"], check=True,
                       stderr=subprocess.DEVNULL)
    # The panel empty before, its text written after: the move is there to be read.
    if pixels(avant, r, echelle) == pixels(apres, r, echelle):
        echec(f"le coup tapé ne se voit pas sur l'écran de {taille}")
    print(f"{taille} à l'échelle {echelle} : barre d'état en {r}, « {tape.name} »")


main()
