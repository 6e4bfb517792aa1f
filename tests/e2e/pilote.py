"""The player's hands and eyes on the X screen: xdotool for the mouse and the keys,
fenetres.py for the windows, the project's capture_ecran for a screenshot read with
damier.py."""

import subprocess
import time

import fenetres
from damier import Damier, Ecran
from fenetres import echec


class Pilote:
    def __init__(self, capture, dossier):
        self.capture = capture
        self.chemin = dossier + "/ecran.ppm"
        self.damier = None

    def ecran(self):
        capture = subprocess.run([self.capture, self.chemin], stderr=subprocess.PIPE, text=True)
        if capture.returncode != 0:
            echec("l'écran ne se capture pas : " + " ".join(capture.stderr.split()))
        return Ecran(self.chemin)

    def plateau(self):
        ecran = self.ecran()
        # The window never moves: the board is found once.
        if self.damier is None:
            self.damier = Damier(ecran)
        return self.damier.plateau(ecran)

    def plateau_stable(self, avant=None):
        """The board once two readings in a row agree: the computer has finished its move."""
        fin = time.monotonic() + 10
        avant = avant or self.plateau()
        while time.monotonic() < fin:
            lu = self.plateau()
            if lu == avant:
                return lu
            avant = lu
        echec("le damier ne cesse de changer")

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], stdout=subprocess.DEVNULL)

    def attendre_plateau(self, attendu, delai=30):
        """The board once it is the one expected, which a key asks for; the last one read at
        the deadline. A board still before the key is handled is no answer."""
        fin = time.monotonic() + delai
        lu = self.plateau()
        while lu != attendu and time.monotonic() < fin:
            lu = self.plateau()
        return lu

    def touche(self, touche):
        """A key to the game's window, which a click beside the board gives the keyboard."""
        self.xdotool("mousemove", 20, 400, "click", 1)
        fenetres.clavier()
        self.xdotool("key", touche)

    def repondre(self, titre):
        """Enter, the box's default answer, once the box has the keyboard."""
        fenetres.clavier(titre)
        self.xdotool("key", "Return")

    def fenetres(self):
        """The titles of the windows on screen."""
        return fenetres.titres()

    def fenetre(self, titre):
        return titre in self.fenetres()

    def glisser(self, depart, arrivee):
        """Takes the piece on one square and lets it go over another, as a hand would: over
        the piece, a small move to wake it, pressed, carried, let go."""
        (x1, y1), (x2, y2) = self.damier.centre(depart), self.damier.centre(arrivee)
        geste = ["mousemove", x1, y1, "sleep", 0.03, "mousemove", x1 + 1, y1, "sleep", 0.03,
                 "mousedown", 1]
        for i in range(1, 6):
            geste += ["mousemove", x1 + (x2 - x1) * i // 5, y1 + (y2 - y1) * i // 5,
                      "sleep", 0.02]
        self.xdotool(*geste, "mouseup", 1)
