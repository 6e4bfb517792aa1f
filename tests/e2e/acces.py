#!/usr/bin/env python3
"""One scene of acces_sous_x.sh, in a window already open, read through the accessibility
bus as a screen reader reads it and driven with xdotool:

  clics    the board's fifty squares named; 32 picked up by a click, its possible moves
           marked, 28 clicked; the menu bar's titles read without their padding; a move
           typed in notation and Enter; the keyboard's frame
  rafle    on the high-contrast board, the man on 32 takes two pieces, a click a landing
  pendule  three seconds on the clock: the flag falls and a box says so

  acces.py CAPTURE_ECRAN DOSSIER SCENE [CAPTURES]
Prints what the screen reader was told.
"""

import subprocess
import sys
import time

import pyatspi

from coups import candidats
from lecteur import Lecteur
from pilote import Pilote, echec

def numero(indice):
    """The number of a square as players count it, White at the bottom."""
    return indice // 10 * 5 + indice % 10 // 2 + 1


def indice(numero_case):
    ligne, rang = divmod(numero_case - 1, 5)
    return ligne * 10 + 2 * rang + (1 if ligne % 2 == 0 else 0)


class Scene:
    def __init__(self, capture, dossier, captures):
        self.pilote = Pilote(capture, dossier)
        self.capture, self.captures = capture, captures
        self.lecteur = Lecteur()
        self.pilote.plateau_stable()

    def garder(self, nom):
        if self.captures:
            chemin = f"{self.captures}/{nom}.png"
            subprocess.run([self.capture, chemin], check=True, stderr=subprocess.DEVNULL)

    def cliquer(self, numero_case):
        x, y = self.pilote.damier.centre(indice(numero_case))
        self.pilote.xdotool("mousemove", x, y, "sleep", 0.05, "mousemove", x + 1, y,
                            "sleep", 0.05, "click", 1)

    def nommee(self, numero_case, attendu, quoi):
        self.lecteur.attendre(lambda: self.lecteur.case(numero_case) == attendu, 5,
                              f"{quoi} : la case se nomme « {self.lecteur.case(numero_case)} »"
                              f" au lieu de « {attendu} »")

    def clics(self):
        noms = self.lecteur.cases()
        if len(noms) != 50:
            echec(f"le damier a {len(noms)} cases sur le bus")
        for n, nom in [(1, "1, pion noir"), (28, "28, vide"), (32, "32, pion blanc")]:
            if noms[str(n)] != nom:
                echec(f"la case {n} se nomme « {noms[str(n)]} » au lieu de « {nom} »")
        self.cliquer(32)
        self.nommee(32, "32, pion blanc, pièce en main", "32 cliqué")
        self.nommee(28, "28, vide, coup possible", "32 cliqué")
        self.garder("coups_possibles")
        self.cliquer(28)
        # Both moves are told, together when the answer came within a moment.
        self.lecteur.annonce("Vous jouez 32-28.")
        self.lecteur.annonce("L'ordinateur joue")
        print("annoncé :", " / ".join(self.lecteur.annonces))
        self.taper()
        self.cadre()

    def taper(self):
        self.titres_des_menus()
        plateau = self.pilote.plateau_stable()
        depart, arrivee = candidats(plateau)[0]
        prise = abs(depart // 10 - arrivee // 10) > 1
        texte = f"{numero(depart)}{'x' if prise else '-'}{numero(arrivee)}"
        self.lecteur.annonces.clear()
        self.pilote.xdotool("mousemove", 20, 400, "click", 1, "type", "--delay", "50", texte)
        barre = self.lecteur.attendre(
            lambda: self.lecteur.chercher(self.lecteur.application, "label", "Votre coup"), 5,
            f"« {texte} » tapé n'est pas dans la barre d'état")
        if barre.name != "Votre coup : " + texte:
            echec(f"la barre d'état dit « {barre.name} »")
        self.garder("coup_tape")
        self.pilote.xdotool("key", "Return")
        # A capture that goes on past the square typed is told whole: from the same square.
        self.lecteur.annonce(f"Vous jouez {texte}." if not prise else f"Vous jouez {numero(depart)}x")
        self.lecteur.annonce("L'ordinateur joue")
        print("annoncé :", " / ".join(self.lecteur.annonces))

    def titres_des_menus(self):
        barre = self.lecteur.chercher(self.lecteur.application, "menu bar")
        titres = [barre.getChildAtIndex(i).name for i in range(barre.childCount)]
        if titres != ["Fichier", "Jeu", "Options", "?"]:
            echec(f"les titres des menus se lisent {titres}")

    def cadre(self):
        self.pilote.plateau_stable()
        # The first arrow shows the frame on 32.
        self.pilote.xdotool("key", "Right", "key", "Right", "key", "Up")
        focus = self.lecteur.attendre(
            lambda: next((c for c in self.lecteur.damier
                          if c.getState().contains(pyatspi.STATE_FOCUSED)), None), 5,
            "aucune case n'a le focus après les flèches")
        # From 32, one to the right and one row up: 33, then 28.
        if not focus.name.startswith("28,"):
            echec(f"le cadre du clavier est sur « {focus.name} » au lieu de 28")
        self.garder("cadre_clavier")

    def rafle(self):
        self.nommee(32, "32, pion blanc", "partie ouverte")
        self.garder("contraste")
        self.cliquer(32)
        self.nommee(21, "21, vide, coup possible", "32 cliqué")
        self.cliquer(21)
        self.nommee(21, "21, pion blanc, pièce en main", "première prise")
        self.cliquer(12)
        print("rafle :", self.lecteur.annonce("Vous jouez 32x12."))
        self.nommee(12, "12, pion blanc", "la rafle finie")
        for prise in (27, 17):
            self.nommee(prise, f"{prise}, vide", "la rafle finie")
        self.garder("contraste_apres_rafle")

    def pendule(self):
        self.garder("pendule")
        self.lecteur.attendre(lambda: self.pilote.fenetre("Confirmation"), 20,
                              "la pendule ne tombe pas")
        texte = self.lecteur.annonce("Votre temps est écoulé")
        boite = self.lecteur.attendre(self.boite_de_fin, 5, "la boîte ne dit pas le temps écoulé")
        self.garder("temps_ecoule")
        print("fin :", texte, "/ boîte :", boite)

    def boite_de_fin(self):
        for fenetre in self.lecteur.application:
            if fenetre is not None and fenetre.name == "Confirmation":
                texte = self.lecteur.chercher(fenetre, "label", "temps est écoulé")
                return texte.name if texte else None
        return None


def main():
    capture, dossier, scene = sys.argv[1:4]
    captures = sys.argv[4] if len(sys.argv) > 4 else ""
    getattr(Scene(capture, dossier, captures), scene)()


main()
