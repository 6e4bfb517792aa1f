"""The screen reader's side of the tests under X with the accessibility bus: the game's tree
as pyatspi reads it, and the notifications by which it announces moves."""

import time

import pyatspi
from gi.repository import GLib

from fenetres import echec

Application = "Quadrelle version 2"


class Lecteur:
    """The screen reader's side: the tree of the window, and every notification shown,
    which is how the game announces moves (Orca speaks a notification that appears)."""

    def __init__(self, damier="Damier"):
        self.annonces = []
        pyatspi.Registry.registerEventListener(self.recevoir, "object:state-changed:showing")
        self.application = self.attendre(self.trouver_application, 10, "pas de jeu sur le bus")
        self.damier = self.attendre(lambda: self.chercher(self.application, "table", damier),
                                    10, "pas de damier sur le bus")

    def recevoir(self, evenement):
        if evenement.detail1 and evenement.source.getRoleName() == "notification":
            self.annonces.append(evenement.source.name)

    def pomper(self):
        contexte = GLib.MainContext.default()
        while contexte.pending():
            contexte.iteration(False)

    def attendre(self, condition, delai, message):
        fin = time.monotonic() + delai
        while time.monotonic() < fin:
            self.pomper()
            resultat = condition()
            if resultat:
                return resultat
            time.sleep(0.05)
        echec(message)

    def trouver_application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == Application:
                return application
        return None

    def chercher(self, objet, role, nom=None, profondeur=8):
        if objet is None or profondeur == 0:
            return None
        if objet.getRoleName() == role and (nom is None or nom in objet.name):
            return objet
        for i in range(objet.childCount):
            trouve = self.chercher(objet.getChildAtIndex(i), role, nom, profondeur - 1)
            if trouve:
                return trouve
        return None

    def cases(self):
        return {c.name.split(",")[0]: c.name for c in self.damier}

    def case(self, numero):
        return self.cases()[str(numero)]

    def annonce(self, debut, delai=15):
        """The first announcement beginning so, once it has come."""
        def venue():
            return next((a for a in self.annonces if debut in a), None)
        return self.attendre(venue, delai, f"aucune annonce « {debut} » (reçues : {self.annonces})")
