#!/usr/bin/env python3
"""One scene of acces_sous_x.sh about the window's language, in a window already open, read
through the accessibility bus and driven with xdotool:

  anglais   started in English: the menus, the board's squares, the clock, a move typed in
            the status bar, the analysis panel and a box, all in English
  choix     started in French with English chosen in Options: the menus in English
  francais  started in French: the menus and the squares as they have always been

  anglais.py CAPTURE_ECRAN DOSSIER SCENE [CAPTURES]
"""

import subprocess
import sys

from fenetres import echec
from lecteur import Lecteur
from pilote import Pilote

Anglais = ["File", "Game", "Options", "?"]
Francais = ["Fichier", "Jeu", "Options", "?"]


class Scene:
    def __init__(self, capture, dossier, captures, damier):
        self.pilote = Pilote(capture, dossier)
        self.capture, self.captures = capture, captures
        self.lecteur = Lecteur(damier)
        self.pilote.plateau_stable()

    def garder(self, nom):
        if self.captures:
            chemin = f"{self.captures}/{nom}.png"
            subprocess.run([self.capture, chemin], check=True, stderr=subprocess.DEVNULL)

    def menus(self, attendus):
        barre = self.lecteur.chercher(self.lecteur.application, "menu bar")
        if barre is None:
            echec("pas de barre de menus sur le bus")
        titres = [barre.getChildAtIndex(i).name.strip() for i in range(barre.childCount)]
        if titres != attendus:
            echec(f"les menus se nomment {titres} au lieu de {attendus}")
        print("menus :", " / ".join(titres))
        return barre

    def etiquette(self, debut, quoi):
        return self.lecteur.attendre(
            lambda: self.lecteur.chercher(self.lecteur.application, "label", debut), 10,
            f"{quoi} : aucune étiquette « {debut}… »").name

    def case(self, numero, attendu):
        if self.lecteur.case(numero) != attendu:
            echec(f"la case {numero} se nomme « {self.lecteur.case(numero)} » au lieu de "
                  f"« {attendu} »")

    def anglais(self):
        barre = self.menus(Anglais)
        if not self.lecteur.chercher(barre.getChildAtIndex(2), "menu item", "Language = English"):
            echec("pas de « Language = English » dans Options")
        self.case(32, "32, white man")
        self.case(28, "28, empty")
        print("pendule :", self.etiquette("Clock: Computer  5:00", "la pendule"))
        self.garder("anglais")
        self.pilote.xdotool("mousemove", 20, 400, "click", 1, "type", "--delay", "50", "32-28")
        print("barre d'état :", self.etiquette("Your move: 32-28", "le coup tapé"))
        self.garder("anglais_coup_tape")
        self.pilote.xdotool("key", "Return")
        print("annoncé :", self.lecteur.annonce("You play 32-28."))
        self.lecteur.annonce("The computer plays")
        self.pilote.plateau_stable()
        self.pilote.xdotool("key", "alt+g")
        self.lecteur.attendre(lambda: self.lecteur.chercher(
            self.lecteur.application, "menu item", "Offer a draw"), 5, "le menu Game ne s'ouvre pas")
        self.garder("anglais_menu_jeu")
        self.pilote.xdotool("key", "Escape")
        self.pilote.touche("ctrl+a")
        print("analyse :", self.etiquette("Depth ", "le panneau d'analyse"))
        self.garder("anglais_analyse")
        # The panel stands where a click would give the window the keyboard: it has it still.
        self.pilote.xdotool("key", "ctrl+a")
        # The game played is not saved: quitting asks first, in a warning.
        self.pilote.xdotool("key", "ctrl+q")
        self.lecteur.attendre(lambda: self.pilote.fenetre("Warning"), 10,
                              "Ctrl+Q ne demande rien")
        print("boîte :", self.etiquette("The current game has not been saved.", "la boîte"))
        if not self.lecteur.chercher(self.lecteur.application, "push button", "Yes"):
            echec("la boîte n'a pas de bouton « Yes »")
        self.garder("anglais_boite")

    def choix(self):
        self.menus(Anglais)
        self.case(32, "32, white man")
        self.garder("anglais_par_options")

    def francais(self):
        self.menus(Francais)
        self.case(32, "32, pion blanc")
        print("barre d'état :", self.etiquette("C'est à vous de jouer", "le tour du joueur"))
        self.garder("francais")


def main():
    capture, dossier, scene = sys.argv[1:4]
    captures = sys.argv[4] if len(sys.argv) > 4 else ""
    damier = "Damier" if scene == "francais" else "Board"
    getattr(Scene(capture, dossier, captures, damier), scene)()


main()
